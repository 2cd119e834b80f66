// The least a window can cost: a bare SDL2 program that opens a window of the demo's size,
// presents one frame through the window surface the way the toolkit's window does (the
// accelerated path turned off, a blit from an RGBA frame, then an update of that rectangle)
// and exits. bench/startup.sh compares the demo's start-up to this.
#include <SDL.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 635;
constexpr int kHeight = 202;

int Fail(const char* what) {
  std::fprintf(stderr, "sdl_floor: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("cannot open the display");
  SDL_Window* window = SDL_CreateWindow("sdl_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_SHOWN);
  if (!window) return Fail("cannot open a window");
  std::vector<uint32_t> frame(static_cast<size_t>(kWidth) * kHeight, 0xFF464646u);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), kWidth, kHeight, 32,
                                                           kWidth * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!source || !target) return Fail("no window surface");
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Rect rect{0, 0, kWidth, kHeight};
  if (SDL_BlitSurface(source, &rect, target, &rect) != 0) return Fail("blit");
  if (SDL_UpdateWindowSurfaceRects(window, &rect, 1) != 0) return Fail("present");
  SDL_FreeSurface(source);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
