/*
 * Routes pointer input to the controls, lets their handlers run and repaints with the tooltip on
 * top. A public call queues an event on the surface of the control concerned, then DispatchQueued
 * runs each surface that has input pending and ends in Refresh, which renders, overlays the
 * tooltip and presents. Hooks set on the surfaces lead a nested DoEvents back to the same pump and
 * repaint. The pointer position, the held buttons, hover_ and capture_ carry the routing from one
 * event to the next.
 */
#include "ui/pixels/window.h"

#include <algorithm>

#include "ui/model/element.h"
#include "ui/pixels/png_writer.h"
#include "ui/model/surface.h"
#include "ui/model/user_control.h"

namespace zel::ui {
namespace {

// held_ combines several buttons in one mask, which relies on each button's value being a bit of
// its own.
uint8_t Bit(MouseButton b) { return static_cast<uint8_t>(b); }

PixelRect BoxOf(const UserControl& c) {
  return ToPixelRect({c.Left(), c.Top(), c.Width(), c.Height()});
}

}  // namespace

Window::Window(Form& form) : form_(form), renderer_(form) { HookSurfaces(); }

Window::~Window() {
  for (UserControl* c : form_.Controls()) {
    // The hooks capture this window and must not outlive it. The loop goes over the form's present
    // controls, since hooked_ may still list one that has left the form; its entries are compared,
    // not dereferenced.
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
  // Each step is dispatched before the next, so the handlers of the move have run, and may have
  // changed the form, when the press looks for its target.
  MoveTo(x, y);
  Press(MouseButton::kLeft);
  Release(MouseButton::kLeft);
}

void Window::Leave() {
  QueueLeave();
  DispatchQueued();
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

bool Window::Holds(const UserControl* control) const {
  // Compares addresses without following the pointer, so it can be asked about a hover_ or
  // capture_ that a handler has since removed from the form.
  if (!control) return false;
  const std::vector<UserControl*>& all = form_.Controls();
  return std::find(all.begin(), all.end(), control) != all.end();
}

UserControl* Window::ControlAt(int x, int y) const {
  const std::vector<UserControl*>& all = form_.Controls();
  // Searched from the back: where controls overlap, the last in the list gets the pointer.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (BoxOf(**it).Contains(x, y)) return *it;
  }
  return nullptr;
}

void Window::Post(UserControl* control, InputType type, MouseButton button) {
  const PixelRect box = BoxOf(*control);
  // Positions are relative to the control: a pointer at 120 over a box starting at 100 is posted
  // as 20. During a capture they can be negative or past the box.
  control->GetSurface().PostInput({type, pointer_x_ - box.x0, pointer_y_ - box.y0, button});
}

void Window::QueueMove(int x, int y) {
  pointer_x_ = x;
  pointer_y_ = y;
  inside_ = true;
  tooltip_.PointerMoved(x, y, now_ms_);
  UserControl* over = ControlAt(x, y);
  // The control holding the capture gets no leave while a button is down; QueueUp posts it after
  // the last release if the pointer is elsewhere by then.
  if (hover_ != over && Holds(hover_) && !(held_ && hover_ == capture_)) {
    Post(hover_, InputType::kLeave, MouseButton::kNone);
  }
  hover_ = over;
  // While a button is held the control that took the press follows the pointer anywhere.
  UserControl* target = held_ && Holds(capture_) ? capture_ : over;
  if (target) Post(target, InputType::kMove, MouseButton::kNone);
}

void Window::QueueDown(MouseButton button) {
  tooltip_.ButtonPressed();
  UserControl* target = held_ && Holds(capture_) ? capture_ : ControlAt(pointer_x_, pointer_y_);
  if (!held_) capture_ = target;
  held_ |= Bit(button);
  if (target) Post(target, InputType::kDown, button);
}

void Window::QueueUp(MouseButton button) {
  if ((held_ & Bit(button)) == 0) return;  // pressed outside the window: not ours
  held_ &= static_cast<uint8_t>(~Bit(button));
  if (Holds(capture_)) Post(capture_, InputType::kUp, button);
  // With two buttons down, releasing one keeps the capture, and only the last release ends it.
  if (held_) return;
  if (capture_ != hover_ && Holds(capture_)) {
    Post(capture_, InputType::kLeave, MouseButton::kNone);
  }
  capture_ = nullptr;
}

void Window::QueueLeave() {
  inside_ = false;
  tooltip_.PointerLeft();
  if (Holds(hover_)) Post(hover_, InputType::kLeave, MouseButton::kNone);
  hover_ = nullptr;
}

void Window::DispatchQueued() {
  HookSurfaces();
  // By index: a handler may add a control while we go.
  for (size_t i = 0; i < form_.Controls().size(); ++i) {
    Surface& s = form_.Controls()[i]->GetSurface();
    if (s.PendingInput() > 0) s.DoEvents();
  }
  Refresh();
}

void Window::HookSurfaces() {
  for (UserControl* c : form_.Controls()) {
    if (std::find(hooked_.begin(), hooked_.end(), c) != hooked_.end()) continue;
    // A DoEvents called by a control's own code pumps the OS queue and repaints too.
    c->GetSurface().SetPumpHooks([this] { PumpOsEvents(); }, [this] { Refresh(); });
    hooked_.push_back(c);
  }
}

// --- repaint

const Element* Window::ElementUnderPointer() const {
  if (!inside_) return nullptr;
  const UserControl* c = ControlAt(pointer_x_, pointer_y_);
  if (!c) return nullptr;
  const PixelRect box = BoxOf(*c);
  return c->GetSurface().HitTestPixel(pointer_x_ - box.x0, pointer_y_ - box.y0);
}

void Window::Refresh() {
  // A repaint asked for during a repaint returns at once. Done lowers the depth on every way out,
  // exceptions included, as otherwise no later repaint would run.
  if (refresh_depth_ > 0) return;
  ++refresh_depth_;
  struct Done {
    int& depth;
    ~Done() { --depth; }
  } done{refresh_depth_};
  HookSurfaces();
  tooltip_.Update(ElementUnderPointer(), now_ms_, TwipsToPixel(form_.ClientWidth()),
                  TwipsToPixel(form_.ClientHeight()));
  const PixelRect tip = tooltip_.Rect();
  const bool tip_changed =
      tip != tip_drawn_ || (!tip.Empty() && tooltip_.Text() != tip_drawn_text_);
  // Whatever the old tip covered comes back from the scene.
  if (tip_changed && !tip_drawn_.Empty()) renderer_.Invalidate(tip_drawn_);
  // Rendering after the Invalidate restores the old tooltip's area in this same pass. The result
  // is copied because OverlayTooltip appends to it.
  present_ = renderer_.Render();
  if (!tip.Empty()) OverlayTooltip();
  // Updated only after OverlayTooltip, which compares the new tooltip with these previous values.
  tip_drawn_ = tip;
  tip_drawn_text_ = tooltip_.Visible() ? tooltip_.Text() : std::string();
  if (!present_.empty()) Present(present_);
}

void Window::OverlayTooltip() {
  const PixelRect tip = tooltip_.Rect();
  // An unchanged tooltip is drawn again only when the scene was repainted beneath it; otherwise
  // its pixels are still on the frame.
  bool redraw = tip != tip_drawn_ || tooltip_.Text() != tip_drawn_text_;
  for (const PixelRect& r : present_) redraw = redraw || r.Intersects(tip);
  if (!redraw) return;
  tooltip_.Draw(renderer_.MutableFrame(), tip);
  present_.push_back(tip.Intersect(renderer_.Frame().Bounds()));
}

}  // namespace zel::ui
