/*
 * Offers pointer and key input to the open popups and reports whether they took it. The popups an
 * event concerned are remembered by serial and looked up afresh with BySerial, so one that closed
 * in between is just not found. Input is queued on a popup's surface and waits there until
 * Dispatch, which first sets the rooms and closes the popups of controls without the focus. Sweep
 * follows, once no handler is running.
 */
#include "ui/window/popup_input.h"

#include <memory>

#include "ui/core/popup.h"
#include "ui/core/surface.h"
#include "ui/core/user_control.h"
#include "ui/render/renderer.h"

namespace zel::ui {
namespace {

uint8_t Bit(MouseButton button) { return static_cast<uint8_t>(button); }

}  // namespace

bool PopupInput::Active() const {
  for (const UserControl* c : form_.Controls()) {
    if (!c->Popups().Empty()) return true;
  }
  return false;
}

Popup* PopupInput::PopupAt(int x, int y) const {
  const std::vector<UserControl*>& all = form_.Controls();
  // Last control first, and within it the last opened popup first, so the search meets the upper
  // of two overlapping popups before the lower.
  for (auto c = all.rbegin(); c != all.rend(); ++c) {
    const auto& open = (*c)->Popups().Open();
    for (auto p = open.rbegin(); p != open.rend(); ++p) {
      if (ToPixelBox((*p)->Rect()).Contains(x, y)) return p->get();
    }
  }
  return nullptr;
}

Popup* PopupInput::TopPopup() const {
  const std::vector<UserControl*>& all = form_.Controls();
  for (auto c = all.rbegin(); c != all.rend(); ++c) {
    if (Popup* top = (*c)->Popups().Top()) return top;
  }
  return nullptr;
}

Popup* PopupInput::BySerial(uint64_t serial) const {
  // Zero means "no popup" in hover_, inside_ and pressed_.
  if (serial == 0) return nullptr;
  for (const UserControl* c : form_.Controls()) {
    for (const std::unique_ptr<Popup>& p : c->Popups().Open()) {
      if (p->Serial() == serial) return p.get();
    }
  }
  return nullptr;
}

// Takes x and y in the form's pixels: with the popup's box starting at 40, an x of 55 is queued as
// 15.
void PopupInput::Post(Popup& popup, InputType type, int x, int y, MouseButton button) {
  const PixelBox box = ToPixelBox(popup.Rect());
  popup.GetSurface().PostInput({type, x - box.x0, y - box.y0, button});
}

void PopupInput::CloseAll() {
  // By index: closing may run a control's code, which may change the form.
  for (size_t i = 0; i < form_.Controls().size(); ++i) {
    form_.Controls()[i]->Popups().CloseAll(PopupClose::kOutside);
  }
}

Popup* PopupInput::Under() const {
  // The popup named by MoveIn goes first, even if another one covers the same form pixel; once it
  // has closed, the position decides.
  if (Popup* named = BySerial(inside_)) return named;
  return PopupAt(x_, y_);
}

bool PopupInput::Move(int x, int y) {
  // Forgets the popup an earlier MoveIn named, so the next press is matched by position.
  inside_ = 0;
  return MoveOver(x, y, nullptr);
}

bool PopupInput::MoveIn(uint64_t serial, int x, int y) {
  Popup* popup = BySerial(serial);
  if (!popup) return false;
  const PixelBox box = ToPixelBox(popup->Rect());
  inside_ = serial;
  // Turned into form pixels, because Post takes the box's origin off again.
  return MoveOver(box.x0 + x, box.y0 + y, popup);
}

bool PopupInput::MoveOver(int x, int y, Popup* over) {
  x_ = x;
  y_ = y;
  if (!Active()) {
    hover_ = 0;
    return false;
  }
  if (!over) over = PopupAt(x, y);
  Popup* pressed = BySerial(pressed_);
  Popup* was = BySerial(hover_);
  // The pressed popup is spared the leave, since moves still go to it wherever the pointer is.
  if (was && was != over && was != pressed) {
    Post(*was, InputType::kLeave, x, y, MouseButton::kNone);
    was->PointerLeft();
  }
  hover_ = over ? over->Serial() : 0;
  if (Popup* target = pressed ? pressed : over) Post(*target, InputType::kMove, x, y, {});
  return true;
}

bool PopupInput::Down(MouseButton button) {
  if (!Active()) return false;
  Popup* over = Under();
  if (!over) {
    // Remembered for each button, since by the time of the release no popup may be open to show
    // that it belongs here.
    swallowed_ |= Bit(button);
    CloseAll();
    return true;
  }
  pressed_ = over->Serial();
  Post(*over, InputType::kDown, x_, y_, button);
  return true;
}

bool PopupInput::Up(MouseButton button) {
  if (swallowed_ & Bit(button)) {
    swallowed_ &= static_cast<uint8_t>(~Bit(button));
    return true;
  }
  Popup* pressed = BySerial(pressed_);
  // A pressed popup that closed before the release still has the release taken, so it does not
  // fall through to a control. With no press on record, the release is passed on.
  if (!pressed) return pressed_ != 0 ? (pressed_ = 0, true) : false;
  pressed_ = 0;
  Post(*pressed, InputType::kUp, x_, y_, button);
  return true;
}

bool PopupInput::KeyInput(bool down, Key key, KeyModifiers modifiers) {
  // Checked before looking for a popup: the Escape press may have closed the last one.
  if (!down && key == Key::kEscape && swallow_escape_up_) {
    swallow_escape_up_ = false;
    return true;
  }
  Popup* top = TopPopup();
  if (!top) return false;
  if (down && key == Key::kEscape) {
    swallow_escape_up_ = true;
    for (UserControl* c : form_.Controls()) {
      // The popup is closed through the list that owns it, found here as the one with this popup
      // on top.
      if (c->Popups().Top() == top) c->Popups().Close(top, PopupClose::kEscape);
    }
    return true;
  }
  InputEvent event;
  event.type = down ? InputType::kKeyDown : InputType::kKeyUp;
  event.key = key;
  event.modifiers = modifiers;
  top->GetSurface().PostInput(event);
  return true;
}

bool PopupInput::Close(uint64_t serial) {
  Popup* popup = BySerial(serial);
  if (!popup) return false;
  for (size_t i = 0; i < form_.Controls().size(); ++i) {
    PopupList& list = form_.Controls()[i]->Popups();
    for (const std::unique_ptr<Popup>& p : list.Open()) {
      if (p.get() != popup) continue;
      list.Close(popup, PopupClose::kOutside);
      // Returns at once, as the close may have changed the list being walked.
      return true;
    }
  }
  return false;
}

void PopupInput::SetRooms() {
  const Bounds room = room_.value_or(Bounds{0, 0, form_.ClientWidth(), form_.ClientHeight()});
  for (UserControl* c : form_.Controls()) c->Popups().SetRoom(room);
}

void PopupInput::Dispatch() {
  // Set before any handler runs, so a popup opened by one finds its control's room up to date.
  SetRooms();
  const UserControl* focused = form_.Focused();
  for (size_t i = 0; i < form_.Controls().size(); ++i) {
    UserControl& c = *form_.Controls()[i];
    // If Focused() gives null, this closes the popups of every control.
    if (&c != focused) c.Popups().CloseAll(PopupClose::kFocusLost);
  }
  for (size_t i = 0; i < form_.Controls().size(); ++i) {
    PopupList& list = form_.Controls()[i]->Popups();
    // By serial: a popup's handler may close it, or open another.
    std::vector<uint64_t> serials;
    for (const std::unique_ptr<Popup>& p : list.Open()) serials.push_back(p->Serial());
    for (uint64_t serial : serials) {
      // Looked up again for each serial: an earlier handler may have closed this popup. One that a
      // handler opens on this same control is not in the list and waits for the next Dispatch.
      Popup* p = BySerial(serial);
      if (p && p->GetSurface().PendingInput() > 0) p->GetSurface().DoEvents();
    }
  }
}

void PopupInput::Sweep() {
  for (UserControl* c : form_.Controls()) c->Popups().Sweep();
}

}  // namespace zel::ui
