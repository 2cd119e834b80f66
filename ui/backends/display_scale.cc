#include "ui/backends/display_scale.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/pixels/renderer.h"

namespace zel::ui {
namespace {

// The resource string of the default display, through a libX11 loaded for the purpose: the
// toolkit links no X library, and without one (or a display) there is nothing to ask.
std::string XResources() {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x11) return {};
  using Open = Display* (*)(const char*);
  using Close = int (*)(Display*);
  using Resources = char* (*)(Display*);
  auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
  auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
  auto resources = reinterpret_cast<Resources>(dlsym(x11, "XResourceManagerString"));
  std::string text;
  if (open && close && resources && std::getenv("DISPLAY")) {
    if (Display* display = open(nullptr)) {
      if (const char* r = resources(display)) text = r;
      close(display);
    }
  }
  dlclose(x11);
  return text;
}

}  // namespace

double ScaleFromText(const char* text) {
  if (!text || !*text) return 0;
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(scale > 0)) return 0;
  return std::clamp(scale, kMinScale, kMaxScale);
}

double ScaleFromXResources(const char* resources) {
  if (!resources) return 0;
  const char* at = std::strstr(resources, "Xft.dpi:");
  if (!at) return 0;
  char* end = nullptr;
  const double dpi = std::strtod(at + std::strlen("Xft.dpi:"), &end);
  if (!(dpi > 0)) return 0;
  return std::clamp(dpi / 96.0, kMinScale, kMaxScale);
}

double DisplayScale() {
  if (const double stated = ScaleFromText(std::getenv("ZEL_SCALE")); stated > 0) return stated;
  const double from_x = ScaleFromXResources(XResources().c_str());
  return from_x > 0 ? from_x : 1;
}

}  // namespace zel::ui
