// The pointer and the keys while a control of the form has a popup open, as desktop menus take
// them: a popup under the pointer gets its moves and presses in its own pixels, a press
// outside every popup closes them all and goes no further (nor does its release), and the keys
// go to the topmost popup, Escape closing it. A popup whose owner lost the focus closes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/core/input.h"
#include "ui/data/geometry.h"

namespace zel::ui {

class Form;
class Popup;
class UserControl;

class PopupInput {
 public:
  explicit PopupInput(Form& form) : form_(form) {}

  // Whether some control of the form has a popup open.
  bool Active() const;
  // Each takes the input in the form's 1x pixels and returns whether the popups took it; the
  // input they did not take goes on to the controls as before.
  bool Move(int x, int y);
  // A move over the popup `serial` shown on a surface of its own, in its own 1x pixels; false
  // when it is not open.
  bool MoveIn(uint64_t serial, int x, int y);
  bool Down(MouseButton button);
  bool Up(MouseButton button);
  bool KeyInput(bool down, Key key, KeyModifiers modifiers);
  // Closes the popup `serial` (and those above it), as a click outside it does; false when it
  // is not open.
  bool Close(uint64_t serial);

  // Before dispatch: tells each control the room its popups have and closes those whose
  // owner no longer has the focus. Then runs the popups' queued input.
  void Dispatch();
  // Tells each control the room its popups have: the form's client area.
  void SetRooms();
  // The room popups have instead, in the form's twips (the screen round a window of the
  // system, or nothing: unbounded), for popups shown on surfaces of their own; none puts the
  // client area back.
  void SetRoom(std::optional<Bounds> room) { room_ = room; }
  // After dispatch: frees the popups closed meanwhile.
  void Sweep();

 private:
  Popup* PopupAt(int x, int y) const;
  // The popup the pointer is over: the one a move named, else the one under it.
  Popup* Under() const;
  bool MoveOver(int x, int y, Popup* over);
  Popup* TopPopup() const;
  Popup* BySerial(uint64_t serial) const;
  void CloseAll();
  static void Post(Popup& popup, InputType type, int x, int y, MouseButton button);

  Form& form_;
  int x_ = 0;
  int y_ = 0;
  uint64_t hover_ = 0;   // serials: a popup may be gone by the next event
  uint64_t inside_ = 0;  // the popup a move named
  uint64_t pressed_ = 0;
  uint8_t swallowed_ = 0;  // buttons whose press closed the popups
  bool swallow_escape_up_ = false;
  std::optional<Bounds> room_;
};

}  // namespace zel::ui
