/*
 * Borrows the X display of an SDL window at construction and later waits on it with XSync.
 */
#include "bench/platform/x_round_trip.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace zel::bench {

XRoundTrip::XRoundTrip(uint32_t window_id) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the caller has filled in the version first.
  SDL_VERSION(&info.version);
  SDL_Window* window = SDL_GetWindowFromID(window_id);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
}

void XRoundTrip::Run() const {
  if (display_) XSync(static_cast<Display*>(display_), False);
}

}  // namespace zel::bench
