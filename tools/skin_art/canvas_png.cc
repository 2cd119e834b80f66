/*
 * Enlarges a canvas into a framebuffer, packing each pixel into that buffer's word order, and
 * hands the result to the PNG writer.
 */
#include "tools/skin_art/canvas_png.h"

#include "ui/render/framebuffer.h"
#include "ui/render/png_writer.h"

namespace zel::art {

void WriteCanvasPng(const Canvas& canvas, const std::filesystem::path& path, int zoom) {
  ui::Framebuffer frame(canvas.Width() * zoom, canvas.Height() * zoom);
  for (int y = 0; y < frame.Height(); ++y) {
    uint32_t* row = frame.Row(y);
    for (int x = 0; x < frame.Width(); ++x) {
      // Integer division repeats the source pixel: at zoom 3, columns 0 to 2 read canvas column 0.
      const Rgba p = canvas.At(x / zoom, y / zoom);
      // The framebuffer's 0xAABBGGRR.
      row[x] = p.a == 0 ? 0
                        : static_cast<uint32_t>(p.r) | static_cast<uint32_t>(p.g) << 8 |
                              static_cast<uint32_t>(p.b) << 16 | static_cast<uint32_t>(p.a) << 24;
    }
  }
  ui::WritePng(frame, path.string(), ui::PngPacking::kCompact);
}

}  // namespace zel::art
