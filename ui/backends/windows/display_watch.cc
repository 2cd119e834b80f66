// The Windows side of XResourceWatch: the density of the monitor the window is on, and the
// WM_DPICHANGED message that tells of a move to another or of a change of its setting. The
// "X" of its name stands for the window system; ZEL_SCALE still overrides it (the window only
// follows the display when no scale is stated).
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include <algorithm>

#include "ui/backends/sdl_library.h"
#include "ui/backends/x11_resources.h"
#include "ui/render/renderer.h"

namespace zel::ui {

XResourceWatch::XResourceWatch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !Sdl().GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) {
    return;
  }
  display_ = info.info.win.window;
  Sdl().EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

double XResourceWatch::Scale() const {
  if (!display_) return 0;
  const UINT dpi = GetDpiForWindow(static_cast<HWND>(display_));
  if (dpi == 0) return 0;
  return std::clamp(dpi / 96.0, kMinScale, kMaxScale);
}

bool XResourceWatch::Changed(const SDL_Event& event) const {
  return display_ && event.type == SDL_SYSWMEVENT && event.syswm.msg &&
         event.syswm.msg->subsystem == SDL_SYSWM_WINDOWS &&
         event.syswm.msg->msg.win.msg == WM_DPICHANGED;
}

}  // namespace zel::ui
