/*
 * Loads librsvg at run time and gathers the functions needed to draw an SVG into one table of
 * pointers. Svg loads on first use and then hands out the same table; Load opens the library and
 * Bind looks up each name. One missing function fails the whole load, so callers never see a
 * half-filled table.
 */
#include "ui/pictures/svg_library.h"

#include <optional>
#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/platform/shared_library.h"

namespace zel::ui {
namespace {

// Takes its reason from the last load error, so call it straight after the open or lookup that
// failed.
[[noreturn]] void Fail(std::string_view picture, const std::string& what) {
  const std::optional<std::string> why = platform::LastLoadError();
  throw Error(kErrInvalidPicture, kToolkitSource,
              std::string(picture) + ": cannot decode an SVG: " + what + ": " +
                  why.value_or("unknown error"));
}

// Function is deduced from the field passed as out, so the field's declared type must match the C
// function's signature; the lookup goes by name alone.
template <class Function>
void Bind(const platform::SharedLibrary& library, const char* name, Function& out,
          std::string_view picture) {
  // A handle finds the names of the libraries it depends on too (cairo, GIO, GObject).
  out = library.FindFunction<Function>(name);
  if (!out) Fail(picture, std::string("librsvg has no ") + name);
}

SvgLibrary Load(std::string_view picture) {
  // Never closed: GLib keeps type registrations and threads of its own once started.
  const std::optional<platform::SharedLibrary> opened =
      platform::SharedLibrary::Open(ZEL_RSVG_LIBRARY);
  if (!opened) Fail(picture, "cannot load " ZEL_RSVG_LIBRARY);
  const platform::SharedLibrary& library = *opened;
  // Starts with null pointers; a field added to SvgLibrary stays null until it gets a Bind line
  // here.
  SvgLibrary s{};
  Bind(library, "rsvg_handle_new_from_stream_sync", s.HandleNewFromStreamSync, picture);
  Bind(library, "rsvg_handle_set_dpi", s.HandleSetDpi, picture);
  Bind(library, "rsvg_handle_get_intrinsic_size_in_pixels", s.HandleGetIntrinsicSizeInPixels,
       picture);
  Bind(library, "rsvg_handle_render_document", s.HandleRenderDocument, picture);
  Bind(library, "g_memory_input_stream_new_from_data", s.MemoryInputStreamNewFromData, picture);
  Bind(library, "g_object_unref", s.ObjectUnref, picture);
  Bind(library, "g_error_free", s.ErrorFree, picture);
  Bind(library, "cairo_image_surface_create", s.ImageSurfaceCreate, picture);
  Bind(library, "cairo_image_surface_get_data", s.ImageSurfaceGetData, picture);
  Bind(library, "cairo_image_surface_get_stride", s.ImageSurfaceGetStride, picture);
  Bind(library, "cairo_surface_flush", s.SurfaceFlush, picture);
  Bind(library, "cairo_surface_status", s.SurfaceStatus, picture);
  Bind(library, "cairo_surface_destroy", s.SurfaceDestroy, picture);
  Bind(library, "cairo_create", s.Create, picture);
  Bind(library, "cairo_destroy", s.Destroy, picture);
  return s;
}

}  // namespace

// The name serves only the errors of a call that loads; once loading has succeeded it is ignored.
// Threads arriving during the first load wait for it, as for any function-local static.
const SvgLibrary& Svg(std::string_view picture) {
  // A throwing initialiser leaves the static uninitialised, so the next call tries again.
  static const SvgLibrary library = Load(picture);
  return library;
}

}  // namespace zel::ui
