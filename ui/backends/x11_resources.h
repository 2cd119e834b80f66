// The X server's resources (the root window's RESOURCE_MANAGER property: what xrdb sets, and
// where Xft.dpi lives) through the connection SDL opened for a window, and the events that
// tell of a change to them. Nothing opens a connection of its own: a second client that
// connects and leaves before the window costs a start-up more than the window itself when
// the server resets once its last client goes.
#pragma once

struct SDL_Window;
union SDL_Event;

namespace zel::ui {

class XResourceWatch {
 public:
  XResourceWatch() = default;
  // Does nothing (OnX() stays false) unless `window` is on SDL's X11 driver. Asks the server
  // for changes of the root window's properties and SDL to pass X events on.
  explicit XResourceWatch(SDL_Window* window);

  bool OnX() const { return display_ != nullptr; }
  // Xft.dpi / 96 as the server holds it now (clamped like any scale), or 0 when it states
  // none or the window is not on X.
  double Scale() const;
  // Whether `event` tells that the resources changed.
  bool Changed(const SDL_Event& event) const;

  struct Xlib;  // the few calls made, from the libX11 SDL loaded

 private:
  const Xlib* x_ = nullptr;
  void* display_ = nullptr;  // SDL's Display*, never closed here
  unsigned long root_ = 0;
  unsigned long atom_ = 0;
};

}  // namespace zel::ui
