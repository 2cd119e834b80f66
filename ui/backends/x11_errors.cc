#include "ui/backends/x11_errors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace zel::ui {
namespace {

int ReportXError(Display*, XErrorEvent* event) {
  std::fprintf(stderr, "zel: ignored X error %d (request %d) on resource 0x%lx\n",
               event->error_code, event->request_code, event->resourceid);
  return 0;
}

}  // namespace

void KeepXErrorsNonFatalFromTheStart() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return;
  // Kept open for the process: the handler lives in this copy of the library.
  static void* const x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x11) return;
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetErrorHandler"))) {
    set(&ReportXError);
  }
}

void KeepXErrorsNonFatal() {
  // Only the copy SDL already loaded: RTLD_NOLOAD never loads libX11 itself.
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetErrorHandler"))) {
    set(&ReportXError);
  }
  dlclose(x11);  // drops only our reference; SDL keeps the library loaded
}

}  // namespace zel::ui
