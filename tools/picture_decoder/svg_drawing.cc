/*
 * Turns the bytes of one SVG into a reply that holds either pixels or the message of a refusal.
 * DrawSvg parses the bytes into a handle, settles the size in pixels and passes both to Render,
 * which has librsvg draw on a cairo image surface and then converts that surface row by row.
 * Failures of librsvg and cairo travel back as text in the reply. PrepareSvgLibraries sends a tiny
 * drawing down the same path, so it warms up what a real request uses.
 */
#include "tools/picture_decoder/svg_drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ui/pictures/picture_limits.h"

namespace zel::picture_decoder {
namespace {

using ui::DecoderReply;

const char kMemoryLimit[] = "the SVG decoder ran out of its memory limit";

struct HandleDeleter {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

DecoderReply Refused(std::string message) {
  DecoderReply reply;
  reply.message = std::move(message);
  return reply;
}

// Takes ownership of `error`, which may be null, and copies its text before freeing it.
std::string TakeMessage(GError* error, const char* otherwise) {
  std::string message = error != nullptr ? error->message : otherwise;
  if (error != nullptr) g_error_free(error);
  return message;
}

// Cairo's premultiplied native-endian ARGB into the picture's straight 0xAABBGGRR.
uint32_t Straight(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0) return 0;
  // Undoes the premultiplication, with a / 2 rounding to nearest: alpha 128 and a stored 64 give
  // (64 * 255 + 64) / 128 = 128. A stored channel above its alpha would pass 255, hence the clamps
  // below.
  auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * 255 + a / 2) / a; };
  return a << 24 | std::min(channel(0), 255u) << 16 | std::min(channel(8), 255u) << 8 |
         std::min(channel(16), 255u);
}

Handle Parse(std::span<const uint8_t> bytes, std::string& failure) {
  // The stream borrows the bytes and has no function to free them, so they must outlive it.
  GInputStream* stream = g_memory_input_stream_new_from_data(bytes.data(), bytes.size(), nullptr);
  GError* error = nullptr;
  // No base file: librsvg then resolves no relative reference either.
  RsvgHandle* handle =
      rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  g_object_unref(stream);
  if (handle == nullptr) {
    failure = "not a readable SVG file: " + TakeMessage(error, "unreadable");
    return nullptr;
  }
  // Must come before the size is asked for or anything is drawn, since physical units convert
  // through it: 1in becomes 96 pixels.
  rsvg_handle_set_dpi(handle, 96);
  return Handle(handle);
}

DecoderReply Render(RsvgHandle* handle, int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) == CAIRO_STATUS_NO_MEMORY) return Refused(kMemoryLimit);
  cairo_t* cr = cairo_create(surface.get());
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  // Pending drawing must reach the surface's memory before the pixels are read directly.
  cairo_surface_flush(surface.get());
  const cairo_status_t status = cairo_surface_status(surface.get());
  // Checked ahead of librsvg's own error so that running out of memory always gets the same
  // message; `error` is then freed here, as TakeMessage is not reached.
  if (status == CAIRO_STATUS_NO_MEMORY) {
    if (error != nullptr) g_error_free(error);
    return Refused(kMemoryLimit);
  }
  if (!drawn || status != CAIRO_STATUS_SUCCESS) {
    return Refused(TakeMessage(error, "the drawing could not be rendered"));
  }
  if (error != nullptr) g_error_free(error);
  DecoderReply reply;
  reply.drawn = true;
  reply.width = width;
  reply.height = height;
  reply.rgba.resize(static_cast<size_t>(width) * height);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by cairo's stride, which is in bytes, while the reply's rows are packed at
    // `width` pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint32_t* out = reply.rgba.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) out[x] = Straight(row[x]);
  }
  return reply;
}

}  // namespace

DecoderReply DrawSvg(const ui::DecoderRequest& request) {
  std::string failure;
  Handle handle = Parse(request.bytes, failure);
  if (!handle) return Refused(failure);
  int width = request.width;
  int height = request.height;
  if (width == 0 && height == 0) {
    double w = 0, h = 0;
    // Written as !(w > 0) so that NaN is refused too; the upper bound keeps the rounding below
    // within int.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || !(w > 0) || !(h > 0) ||
        w > ui::kMaxPictureSide || h > ui::kMaxPictureSide) {
      return Refused("the SVG states no usable width and height");
    }
    // A side of 0.3 rounds to 0 and is raised to one pixel.
    width = std::max(1, static_cast<int>(std::lround(w)));
    height = std::max(1, static_cast<int>(std::lround(h)));
  }
  return Render(handle.get(), width, height);
}

void PrepareSvgLibraries() {
  static constexpr char kDot[] =
      "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'>"
      "<rect width='1' height='1' fill='#000'/></svg>";
  ui::DecoderRequest request;
  // The literal's terminating NUL is not part of the document.
  request.bytes = {reinterpret_cast<const uint8_t*>(kDot), sizeof kDot - 1};
  DrawSvg(request);
}

}  // namespace zel::picture_decoder
