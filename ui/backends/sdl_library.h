// SDL2's entry points as the real window uses them, loaded when the first window opens. A
// program that never opens one (the headless demo, the tests, the benchmarks) then never
// loads SDL and the forty-odd audio, X11 and Wayland libraries it pulls in, which took about
// 7 ms of every start, a third of the headless demo's.
#pragma once

#include <SDL.h>

struct SDL_SysWMinfo;

namespace zel::ui {

struct SdlLibrary {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_CreateWindow) CreateWindow;
  decltype(&SDL_DestroyWindow) DestroyWindow;
  decltype(&SDL_GetWindowID) GetWindowID;
  decltype(&SDL_GetWindowSize) GetWindowSize;
  decltype(&SDL_GetWindowPosition) GetWindowPosition;
  decltype(&SDL_SetWindowSize) SetWindowSize;
  decltype(&SDL_GetWindowSurface) GetWindowSurface;
  decltype(&SDL_UpdateWindowSurfaceRects) UpdateWindowSurfaceRects;
  decltype(&SDL_CreateRGBSurfaceWithFormatFrom) CreateRGBSurfaceWithFormatFrom;
  decltype(&SDL_FreeSurface) FreeSurface;
  decltype(&SDL_SetSurfaceBlendMode) SetSurfaceBlendMode;
  decltype(&SDL_UpperBlit) BlitSurface;  // SDL_BlitSurface is a macro for this
  decltype(&SDL_GetTicks64) GetTicks64;
  decltype(&SDL_WaitEvent) WaitEvent;
  decltype(&SDL_WaitEventTimeout) WaitEventTimeout;
  decltype(&SDL_PollEvent) PollEvent;
  decltype(&SDL_GetCurrentVideoDriver) GetCurrentVideoDriver;
  decltype(&SDL_ShowWindow) ShowWindow;
  decltype(&SDL_EventState) EventState;
  decltype(&SDL_GetWindowDisplayIndex) GetWindowDisplayIndex;
  decltype(&SDL_GetDisplayUsableBounds) GetDisplayUsableBounds;
  SDL_bool (*GetWindowWMInfo)(SDL_Window*, SDL_SysWMinfo*);  // SDL_syswm.h brings in Xlib
};

// Loads the library at the first call. Raises kErrWindowSystem when it cannot be loaded or
// lacks an entry point; a later call tries again.
const SdlLibrary& Sdl();

}  // namespace zel::ui
