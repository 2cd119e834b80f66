// Takes pointer input in the form's client pixels and queues it, in each control's own
// pixels, on the surface of the control it belongs to: the topmost control under the pointer,
// or while a button is held the control that took the press, wherever the pointer goes. A
// control the pointer leaves is told so; one that holds a capture only once the hold ends.
// Nothing is dispatched here: whoever drives the router decides when the surfaces run.
#pragma once

#include <cstdint>

#include "ui/core/input.h"
#include "ui/core/press_tracker.h"

namespace zel::ui {

class Element;
class Form;
class UserControl;

class PointerRouter {
 public:
  explicit PointerRouter(const Form& form) : form_(form) {}

  void Move(int x, int y);
  void Down(MouseButton button);
  // A release of a button not pressed here (pressed outside the window) is dropped.
  void Up(MouseButton button);
  void Leave();

  bool Inside() const { return inside_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  // The topmost control whose box holds the client pixel, or nullptr.
  UserControl* ControlAt(int x, int y) const;
  // The element under the pointer, after the handlers ran; nullptr outside.
  const Element* ElementUnderPointer() const;
  // The control that element belongs to; nullptr outside every control.
  const UserControl* ControlUnderPointer() const;

 private:
  // Whether the control is still on the form (a handler may have taken it away).
  bool Holds(const UserControl* control) const;
  void Post(UserControl* control, InputType type, MouseButton button);

  const Form& form_;
  int x_ = 0;
  int y_ = 0;
  bool inside_ = false;
  UserControl* hover_ = nullptr;  // the control the pointer is over
  PressTracker<UserControl*> presses_;
};

}  // namespace zel::ui
