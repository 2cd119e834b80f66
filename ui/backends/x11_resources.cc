#include "ui/backends/x11_resources.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <string>

#include "ui/backends/display_scale.h"
#include "ui/backends/sdl_library.h"

namespace zel::ui {

struct XResourceWatch::Xlib {
  decltype(&XDefaultRootWindow) RootOf;
  decltype(&XInternAtom) AtomOf;
  decltype(&XGetWindowProperty) PropertyOf;
  decltype(&XFree) FreeData;
  decltype(&XGetWindowAttributes) AttributesOf;
  decltype(&XSelectInput) Select;
};

namespace {

template <class Function>
bool Bind(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}

// Only the copy SDL's X11 driver loaded: RTLD_NOLOAD never loads libX11 itself, and the
// reference taken is kept, as SDL keeps the library while the process runs.
const XResourceWatch::Xlib* LoadXlib() {
  static const XResourceWatch::Xlib* const xlib = []() -> const XResourceWatch::Xlib* {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return nullptr;
    static XResourceWatch::Xlib x{};
    const bool bound = Bind(x11, "XDefaultRootWindow", x.RootOf) &&
                       Bind(x11, "XInternAtom", x.AtomOf) &&
                       Bind(x11, "XGetWindowProperty", x.PropertyOf) &&
                       Bind(x11, "XFree", x.FreeData) &&
                       Bind(x11, "XGetWindowAttributes", x.AttributesOf) &&
                       Bind(x11, "XSelectInput", x.Select);
    return bound ? &x : nullptr;
  }();
  return xlib;
}

}  // namespace

XResourceWatch::XResourceWatch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !Sdl().GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  x_ = LoadXlib();
  if (!x_) return;
  Display* display = info.info.x11.display;
  root_ = x_->RootOf(display);
  atom_ = x_->AtomOf(display, "RESOURCE_MANAGER", False);
  // Added to what SDL itself may ask of the root window, never in place of it.
  XWindowAttributes attributes;
  const long asked = x_->AttributesOf(display, root_, &attributes)
                         ? attributes.your_event_mask
                         : NoEventMask;
  x_->Select(display, root_, asked | PropertyChangeMask);
  Sdl().EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  display_ = display;
}

double XResourceWatch::Scale() const {
  if (!display_) return 0;
  Display* display = static_cast<Display*>(display_);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // The server's copy, not the one Xlib took when it connected: xrdb may have changed it.
  const int status = x_->PropertyOf(display, root_, atom_, 0, 1 << 20, False, XA_STRING,
                                           &type, &format, &items, &after, &data);
  std::string resources;
  if (status == Success && data && type == XA_STRING && format == 8) {
    resources.assign(reinterpret_cast<const char*>(data), items);
  }
  if (data) x_->FreeData(data);
  return ScaleFromXResources(resources.c_str());
}

bool XResourceWatch::Changed(const SDL_Event& event) const {
  if (!display_ || event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return false;
  }
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == PropertyNotify && x.xproperty.window == root_ && x.xproperty.atom == atom_;
}

}  // namespace zel::ui
