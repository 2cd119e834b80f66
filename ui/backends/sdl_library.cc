/*
 * Loads SDL2 at run time and fills a table of function pointers. The first call of Sdl runs Load,
 * which opens the library and has Bind look up the entry points by name. A failure on the way
 * throws through Fail, so a caller never receives a partly filled table.
 */
#include "ui/backends/sdl_library.h"

#include <optional>
#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/platform/shared_library.h"

namespace zel::ui {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  const std::optional<std::string> why = platform::LastLoadError();
  throw Error(kErrWindowSystem, kToolkitSource, what + ": " + why.value_or("unknown error"));
}

// Function is deduced from the field passed in, so the pointer takes the type declared there.
// Nothing checks that the name string belongs to that field: the two must be changed together.
template <class Function>
void Bind(const platform::SharedLibrary& library, const char* name, Function& out) {
  out = library.FindFunction<Function>(name);
  if (!out) Fail(std::string("SDL2 has no ") + name);
}

SdlLibrary Load() {
  // Never closed: SDL keeps threads and handlers of its own while the process runs.
  const std::optional<platform::SharedLibrary> opened =
      platform::SharedLibrary::Open(ZEL_SDL_LIBRARY);
  if (!opened) Fail("cannot load SDL2 (" ZEL_SDL_LIBRARY ")");
  const platform::SharedLibrary& library = *opened;
  // All pointers start as null. A field added to SdlLibrary needs its own Bind line, or it stays
  // null unnoticed until it is called.
  SdlLibrary s{};
  Bind(library, "SDL_SetHint", s.SetHint);
  Bind(library, "SDL_GetError", s.GetError);
  Bind(library, "SDL_InitSubSystem", s.InitSubSystem);
  Bind(library, "SDL_QuitSubSystem", s.QuitSubSystem);
  Bind(library, "SDL_CreateWindow", s.CreateWindow);
  Bind(library, "SDL_DestroyWindow", s.DestroyWindow);
  Bind(library, "SDL_GetWindowID", s.GetWindowID);
  Bind(library, "SDL_GetWindowSize", s.GetWindowSize);
  Bind(library, "SDL_GetWindowPosition", s.GetWindowPosition);
  Bind(library, "SDL_SetWindowSize", s.SetWindowSize);
  Bind(library, "SDL_GetWindowSurface", s.GetWindowSurface);
  Bind(library, "SDL_UpdateWindowSurfaceRects", s.UpdateWindowSurfaceRects);
  Bind(library, "SDL_CreateRGBSurfaceWithFormatFrom", s.CreateRGBSurfaceWithFormatFrom);
  Bind(library, "SDL_FreeSurface", s.FreeSurface);
  Bind(library, "SDL_SetSurfaceBlendMode", s.SetSurfaceBlendMode);
  Bind(library, "SDL_UpperBlit", s.BlitSurface);
  Bind(library, "SDL_GetTicks64", s.GetTicks64);
  Bind(library, "SDL_GetCurrentVideoDriver", s.GetCurrentVideoDriver);
  Bind(library, "SDL_WaitEvent", s.WaitEvent);
  Bind(library, "SDL_WaitEventTimeout", s.WaitEventTimeout);
  Bind(library, "SDL_PollEvent", s.PollEvent);
  Bind(library, "SDL_ShowWindow", s.ShowWindow);
  Bind(library, "SDL_EventState", s.EventState);
  Bind(library, "SDL_GetWindowDisplayIndex", s.GetWindowDisplayIndex);
  Bind(library, "SDL_GetDisplayUsableBounds", s.GetDisplayUsableBounds);
  // This field's type is written out by hand instead of taken with decltype, so the compiler
  // cannot check it against SDL's declaration.
  Bind(library, "SDL_GetWindowWMInfo", s.GetWindowWMInfo);
  return s;
}

}  // namespace

const SdlLibrary& Sdl() {
  // A throwing initialiser leaves the static uninitialised, so the next call tries again.
  static const SdlLibrary library = Load();
  // If several threads make the first call together, one loads and the others wait for it.
  return library;
}

}  // namespace zel::ui
