#include "ui/window/window.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/core/element.h"
#include "ui/core/surface.h"
#include "ui/core/user_control.h"
#include "ui/render/png_writer.h"

namespace zel::ui {
namespace {

// The element and its control in frame pixels at `scale`.
TooltipAnchor TooltipAnchorOf(const Element* element, const UserControl* control, double scale) {
  if (!element || !control) return {};
  const Bounds e = element->DrawnBounds();  // where it is drawn, mirrored or not
  return {
      ToPixelBox({control->Left() + e.left, control->Top() + e.top, e.width, e.height}, scale),
      ToPixelBox({control->Left(), control->Top(), control->Width(), control->Height()}, scale)};
}

}  // namespace

Window::Window(Form& form) : form_(form), renderer_(form), router_(form) { HookSurfaces(); }

Window::~Window() {
  for (UserControl* c : form_.Controls()) {
    if (std::find(hooked_.begin(), hooked_.end(), c) != hooked_.end()) {
      c->GetSurface().SetPumpHooks({}, {});
    }
  }
}

// --- public input, each dispatched to completion

void Window::MoveTo(int x, int y) {
  QueueMove(x, y);
  DispatchQueued();
}

void Window::Press(MouseButton button) {
  QueueDown(button);
  DispatchQueued();
}

void Window::Release(MouseButton button) {
  QueueUp(button);
  DispatchQueued();
}

void Window::Click(int x, int y) {
  MoveTo(x, y);
  Press(MouseButton::kLeft);
  Release(MouseButton::kLeft);
}

void Window::Leave() {
  QueueLeave();
  DispatchQueued();
}

void Window::KeyDown(Key key, KeyModifiers modifiers) {
  QueueKey(true, key, modifiers);
  DispatchQueued();
}

void Window::KeyUp(Key key, KeyModifiers modifiers) {
  QueueKey(false, key, modifiers);
  DispatchQueued();
}

void Window::TypeKey(Key key, KeyModifiers modifiers) {
  static constexpr Key kModifierKeys[] = {Key::kControl, Key::kAlt, Key::kShift};
  KeyModifiers held = KeyModifiers::kNone;
  for (Key m : kModifierKeys) {
    if (!Has(modifiers, ModifierOf(m)) || m == key) continue;
    held = held | ModifierOf(m);
    KeyDown(m, held);
  }
  KeyDown(key, modifiers);
  KeyUp(key, modifiers);
  for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
    if (!Has(held, ModifierOf(*it))) continue;
    held = static_cast<KeyModifiers>(static_cast<uint8_t>(held) &
                                     ~static_cast<uint8_t>(ModifierOf(*it)));
    KeyUp(*it, held);
  }
}

// --- popups shown apart

void Window::SetPopupShower(PopupSurfaces::Shower* shower, std::optional<PixelBox> room) {
  if (apart_ && apart_ != shower) surfaces_.CloseAll(*apart_);
  // What the overlay laid over the frame comes back from the scene at the next repaint.
  if (!apart_ && shower) {
    for (const PixelBox& r : popups_.Update(form_, renderer_.Scale())) renderer_.Invalidate(r);
  }
  apart_ = shower;
  apart_room_ = room;
  ApplyPopupRoom();
}

void Window::SetPopupRoom(std::optional<PixelBox> room) {
  apart_room_ = room;
  ApplyPopupRoom();
}

void Window::ApplyPopupRoom() {
  if (!apart_) {
    popup_input_.SetRoom(std::nullopt);
    return;
  }
  constexpr float kAnywhere = 1e9f;
  Bounds room{-kAnywhere, -kAnywhere, 2 * kAnywhere, 2 * kAnywhere};
  if (apart_room_) {
    const double twips = kTwipsPerPixel / Scale();
    const PixelBox& r = *apart_room_;
    room = {static_cast<float>(r.x0 * twips), static_cast<float>(r.y0 * twips),
            static_cast<float>(r.Width() * twips), static_cast<float>(r.Height() * twips)};
  }
  popup_input_.SetRoom(room);
}

void Window::QueuePopupMove(uint64_t id, int x, int y) {
  const double scale = renderer_.Scale();
  const int x1 = scale == 1 ? x : static_cast<int>(std::floor(x / scale));
  const int y1 = scale == 1 ? y : static_cast<int>(std::floor(y / scale));
  if (popup_input_.MoveIn(id, x1, y1) && router_.Inside()) router_.Leave();
}

void Window::PopupMoveTo(uint64_t id, int x, int y) {
  QueuePopupMove(id, x, y);
  DispatchQueued();
}

// The press and release go where the last move put the pointer. A press for a popup gone by
// now (the host had not yet heard) is dropped; a release never is, so that the press it ends
// is let go.
void Window::PopupPress(uint64_t id, MouseButton button) {
  if (surfaces_.FrameOf(id)) Press(button);
}

void Window::PopupRelease(uint64_t /*id*/, MouseButton button) { Release(button); }

void Window::ClosePopup(uint64_t id) {
  if (popup_input_.Close(id)) DispatchQueued();
}

// --- scripts

void Window::EnterScript() { ++scripting_; }

void Window::LeaveScript() { --scripting_; }

// --- frames

const Framebuffer& Window::Frame() {
  Refresh();
  return renderer_.Frame();
}

void Window::WritePng(const std::string& path) { ui::WritePng(Frame(), path); }

// --- routing

void Window::SetScale(double scale) {
  renderer_.SetScale(scale);
  tooltip_.Tip().SetScale(scale);
  ApplyPopupRoom();
}

void Window::QueueMove(int x, int y) {
  tooltip_.Tip().PointerMoved(x, y, now_ms_);
  const double scale = renderer_.Scale();
  const int x1 = scale == 1 ? x : static_cast<int>(std::floor(x / scale));
  const int y1 = scale == 1 ? y : static_cast<int>(std::floor(y / scale));
  // While a popup is open the controls under it see the pointer go.
  if (popup_input_.Move(x1, y1)) {
    if (router_.Inside()) router_.Leave();
    return;
  }
  router_.Move(x1, y1);
}

void Window::QueueDown(MouseButton button) {
  tooltip_.Tip().ButtonPressed();
  if (popup_input_.Down(button)) return;
  router_.Down(button);
}

void Window::QueueUp(MouseButton button) {
  if (popup_input_.Up(button)) return;
  router_.Up(button);
}

void Window::QueueKey(bool down, Key key, KeyModifiers modifiers) {
  if (popup_input_.KeyInput(down, key, modifiers)) return;
  if (UserControl* c = form_.Focused()) {
    InputEvent event;
    event.type = down ? InputType::kKeyDown : InputType::kKeyUp;
    event.key = key;
    event.modifiers = modifiers;
    c->GetSurface().PostInput(event);
  }
}

void Window::QueueLeave() {
  tooltip_.Tip().PointerLeft();
  router_.Leave();
}

void Window::DispatchQueued() {
  HookSurfaces();
  popup_input_.Dispatch();
  // The repaint after them all presents what each control's dispatch changed, once; a
  // DoEvents a handler calls inside still repaints at once.
  ++batching_;
  pumping_ = 0;
  // By index: a handler may add a control while we go.
  for (size_t i = 0; i < form_.Controls().size(); ++i) {
    Surface& s = form_.Controls()[i]->GetSurface();
    if (s.PendingInput() > 0) s.DoEvents();
  }
  --batching_;
  pumping_ = 0;
  Refresh();
  popup_input_.Sweep();
}

void Window::HookSurfaces() {
  for (UserControl* c : form_.Controls()) {
    if (std::find(hooked_.begin(), hooked_.end(), c) != hooked_.end()) continue;
    // A DoEvents called by a control's own code pumps the OS queue and repaints too.
    c->GetSurface().SetPumpHooks(
        [this] {
          ++pumping_;
          PumpOsEvents();
        },
        [this] {
          pumping_ = std::max(0, pumping_ - 1);
          if (batching_ == 0 || pumping_ > 0) Refresh();
        });
    hooked_.push_back(c);
  }
}

// --- repaint

void Window::Refresh() {
  // A handler's DoEvents inside a repaint (or a present) must not start another one.
  if (refresh_depth_ > 0) return;
  ++refresh_depth_;
  struct Done {
    int& depth;
    ~Done() { --depth; }
  } done{refresh_depth_};
  HookSurfaces();
  // Whatever the old tip covered comes back from the scene.
  const Element* under = router_.ElementUnderPointer();
  const UserControl* owner = under ? router_.ControlUnderPointer() : nullptr;
  renderer_.Invalidate(tooltip_.Update(under, now_ms_, TwipsToPixel(form_.ClientWidth(), Scale()),
                                       TwipsToPixel(form_.ClientHeight(), Scale()),
                                       TooltipAnchorOf(under, owner, Scale()),
                                       owner ? owner->TipColors() : kPlainTooltipColors));
  for (const PixelBox& r : marks_.Update(form_, renderer_.Scale())) renderer_.Invalidate(r);
  popup_input_.SetRooms();
  if (!apart_) {
    for (const PixelBox& r : popups_.Update(form_, renderer_.Scale())) renderer_.Invalidate(r);
  }
  present_ = renderer_.Render();
  scene_.assign(present_.begin(), present_.end());
  marks_.Overlay(renderer_.MutableFrame(), present_);
  if (!apart_) popups_.Overlay(renderer_.MutableFrame(), scene_, present_);
  tooltip_.Overlay(renderer_.MutableFrame(), present_);
  if (!present_.empty()) Present(present_);
  if (apart_) surfaces_.Update(form_, renderer_.Scale(), *apart_);
}

}  // namespace zel::ui
