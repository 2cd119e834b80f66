#include <cairo.h>
#include <zelribbon/zelribbon.h>

#include <bit>

// CAIRO_FORMAT_ARGB32 is premultiplied ARGB in one native-endian 32-bit word: on a little-
// endian machine its bytes are B, G, R, A, which is kBGRA8888. The ribbon's alpha is always
// 255, so premultiplying changes nothing. A big-endian machine stores A, R, G, B instead,
// which no PixelFormat names: convert there.
static_assert(std::endian::native == std::endian::little);

// Draws what changed into `surface`, which must be at least host.PixelWidth() x host.PixelHeight().
void PaintRibbon(zel::EmbeddedRibbon& host, cairo_surface_t* surface) {
  if (cairo_image_surface_get_width(surface) < host.PixelWidth() ||
      cairo_image_surface_get_height(surface) < host.PixelHeight())
    return;
  cairo_surface_flush(surface);  // cairo's own drawing reaches the memory first
  uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (const zel::PixelRect& r : host.Render(data, stride, zel::PixelFormat::kBGRA8888))
    cairo_surface_mark_dirty_rectangle(surface, r.x, r.y, r.width, r.height);
}

int main(int argc, char** argv) {
  zel::EmbeddedRibbon host(480);
  host.Ribbon().SetTheme(1);
  host.Ribbon().AddTab("home", "Home");
  host.Ribbon().AddCat("clip", "home", "Clipboard", /*zDlgButton=*/true);
  host.Ribbon().Refresh();
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, host.PixelWidth(), host.PixelHeight());
  PaintRibbon(host, surface);
  if (argc > 1) cairo_surface_write_to_png(surface, argv[1]);  // to look at it
  cairo_surface_destroy(surface);
}
