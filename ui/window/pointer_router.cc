/*
 * Turns client-pixel pointer events into input queued on one control's surface. Move stores the
 * position, and Down, Up and the element lookups work from it, so a press lands where the last
 * Move was. hover_ and the press tracker keep bare control pointers between events, so Holds
 * checks them against the form's present controls before anything is posted to them.
 */
#include "ui/window/pointer_router.h"

#include <algorithm>
#include <vector>

#include "ui/core/surface.h"
#include "ui/core/user_control.h"
#include "ui/render/renderer.h"

namespace zel::ui {
namespace {

PixelBox BoxOf(const UserControl& c) {
  return ToPixelBox({c.Left(), c.Top(), c.Width(), c.Height()});
}

}  // namespace

bool PointerRouter::Holds(const UserControl* control) const {
  if (!control) return false;
  const std::vector<UserControl*>& all = form_.Controls();
  return std::find(all.begin(), all.end(), control) != all.end();
}

UserControl* PointerRouter::ControlAt(int x, int y) const {
  // Walked from the back: where boxes overlap, the control later in the list wins.
  const std::vector<UserControl*>& all = form_.Controls();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (BoxOf(**it).Contains(x, y)) return *it;
  }
  return nullptr;
}

const Element* PointerRouter::ElementUnderPointer() const {
  // x_ and y_ keep their last values after Leave, so inside_ has to rule them out.
  if (!inside_) return nullptr;
  const UserControl* c = ControlAt(x_, y_);
  if (!c) return nullptr;
  const PixelBox box = BoxOf(*c);
  return c->GetSurface().HitTestPixel(x_ - box.x0, y_ - box.y0);
}

const UserControl* PointerRouter::ControlUnderPointer() const {
  return inside_ ? ControlAt(x_, y_) : nullptr;
}

void PointerRouter::Post(UserControl* control, InputType type, MouseButton button) {
  const PixelBox box = BoxOf(*control);
  control->GetSurface().PostInput({type, x_ - box.x0, y_ - box.y0, button});
}

void PointerRouter::Move(int x, int y) {
  x_ = x;
  y_ = y;
  inside_ = true;
  UserControl* over = ControlAt(x, y);
  UserControl* capture = presses_.Capture();
  const bool held = presses_.AnyHeld();
  // The capture gets no leave while a button is held, even with the pointer off it; Up sends it
  // when the hold ends.
  if (hover_ != over && Holds(hover_) && !(held && hover_ == capture)) {
    Post(hover_, InputType::kLeave, MouseButton::kNone);
  }
  hover_ = over;
  UserControl* target = held && Holds(capture) ? capture : over;
  if (target) Post(target, InputType::kMove, MouseButton::kNone);
}

void PointerRouter::Down(MouseButton button) {
  UserControl* capture = presses_.Capture();
  UserControl* target = presses_.AnyHeld() && Holds(capture) ? capture : ControlAt(x_, y_);
  // Later presses of the same hold keep the first one's control as the capture.
  presses_.Press(button, target);
  if (target) Post(target, InputType::kDown, button);
}

void PointerRouter::Up(MouseButton button) {
  if (!presses_.Held(button)) return;
  // Read before the release, which may end the hold.
  UserControl* capture = presses_.Capture();
  presses_.Release(button);
  if (Holds(capture)) Post(capture, InputType::kUp, button);
  if (presses_.AnyHeld()) return;
  // Press on A, drag to B, release: A gets its up first, then the leave that Move held back.
  if (capture != hover_ && Holds(capture)) Post(capture, InputType::kLeave, MouseButton::kNone);
}

void PointerRouter::Leave() {
  inside_ = false;
  if (Holds(hover_)) Post(hover_, InputType::kLeave, MouseButton::kNone);
  hover_ = nullptr;
}

}  // namespace zel::ui
