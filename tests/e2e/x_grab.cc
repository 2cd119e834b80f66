// Writes what an X window shows to a PNG, for checking a real window's pixels.
//
//   zel_x_grab WINDOW_ID OUT.png
//
// The window's own contents are read from the server (XGetImage), so the pointer's sprite and
// whatever lies above the window are not in the picture.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "ui/render/framebuffer.h"
#include "ui/render/png_writer.h"

namespace {

// The position of a channel mask's lowest bit and its width, to scale it to 8 bits.
struct Channel {
  int shift = 0;
  unsigned long max = 0;
  explicit Channel(unsigned long mask) {
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    max = mask;
  }
  uint32_t Byte(unsigned long pixel) const {
    return max ? static_cast<uint32_t>(((pixel >> shift) & max) * 255 / max) : 0;
  }
};

zel::ui::Framebuffer ToFrame(XImage* image) {
  const Channel r(image->red_mask), g(image->green_mask), b(image->blue_mask);
  zel::ui::Framebuffer frame(image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    uint32_t* row = frame.Row(y);
    for (int x = 0; x < image->width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      row[x] = 0xFF000000u | (b.Byte(p) << 16) | (g.Byte(p) << 8) | r.Byte(p);
    }
  }
  return frame;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW_ID OUT.png\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "zel_x_grab: cannot open the display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  XWindowAttributes attributes;
  XImage* image = nullptr;
  if (XGetWindowAttributes(display, window, &attributes)) {
    image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  }
  if (!image) {
    std::fprintf(stderr, "zel_x_grab: cannot read window %s\n", argv[1]);
    XCloseDisplay(display);
    return 1;
  }
  int status = 0;
  try {
    zel::ui::WritePng(ToFrame(image), argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zel_x_grab: %s\n", e.what());
    status = 1;
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return status;
}
