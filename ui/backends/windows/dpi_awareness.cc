// Windows has no X server whose errors could end the program. KeepXErrorsNonFatal() is called
// before every window is made, which makes it the place to declare the process per-monitor
// DPI aware: then the system never stretches the window's pixels, and it tells of each
// monitor's own density instead (see display_watch.cc).
#include <windows.h>

#include "ui/backends/x11_errors.h"

namespace zel::ui {

void KeepXErrorsNonFatalFromTheStart() {}

void KeepXErrorsNonFatal() {
  static const bool declared =
      SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
      SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  (void)declared;
}

}  // namespace zel::ui
