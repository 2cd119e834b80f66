// librsvg's entry points as the SVG decoder uses them (with the cairo, GIO and GObject calls
// around them), loaded when the first SVG is decoded. librsvg pulls in some forty libraries
// (GLib, cairo, Pango, ICU, X11 among them) whose loading took about a third of every start
// of a program that never reads an SVG, the headless demo among them.
#pragma once

#include <librsvg/rsvg.h>

#include <string_view>

namespace zel::ui {

struct SvgLibrary {
  decltype(&rsvg_handle_new_from_stream_sync) HandleNewFromStreamSync;
  decltype(&rsvg_handle_set_dpi) HandleSetDpi;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) HandleGetIntrinsicSizeInPixels;
  decltype(&rsvg_handle_render_document) HandleRenderDocument;
  decltype(&g_memory_input_stream_new_from_data) MemoryInputStreamNewFromData;
  decltype(&g_object_unref) ObjectUnref;
  decltype(&g_error_free) ErrorFree;
  decltype(&cairo_image_surface_create) ImageSurfaceCreate;
  decltype(&cairo_image_surface_get_data) ImageSurfaceGetData;
  decltype(&cairo_image_surface_get_stride) ImageSurfaceGetStride;
  decltype(&cairo_surface_flush) SurfaceFlush;
  decltype(&cairo_surface_status) SurfaceStatus;
  decltype(&cairo_surface_destroy) SurfaceDestroy;
  decltype(&cairo_create) Create;
  decltype(&cairo_destroy) Destroy;
};

// Loads the library at the first call. Raises kErrInvalidPicture from the toolkit, naming
// `picture`, when it cannot be loaded or lacks an entry point; a later call tries again.
const SvgLibrary& Svg(std::string_view picture);

}  // namespace zel::ui
