// The least a window can cost: a bare SDL2 program that opens a window of the demo's size,
// presents one frame through the window surface the way the toolkit's window does (the
// accelerated path turned off, a blit from an RGBA frame, then an update of that rectangle)
// and exits. bench/startup.sh compares the demo's start-up to this.
//
//   zel_sdl_floor [WIDTH HEIGHT]     the demo's 635 x 202 pixels unless given
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kDemoWidth = 635;
constexpr int kDemoHeight = 202;

int Fail(const char* what) {
  std::fprintf(stderr, "sdl_floor: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc == 3 ? std::atoi(argv[1]) : kDemoWidth;
  const int height = argc == 3 ? std::atoi(argv[2]) : kDemoHeight;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || (argc != 1 && argc != 3)) {
    std::fprintf(stderr, "usage: zel_sdl_floor [WIDTH HEIGHT]  (1 to 16384 pixels each)\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("cannot open the display");
  SDL_Window* window = SDL_CreateWindow("sdl_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_SHOWN);
  if (!window) return Fail("cannot open a window");
  std::vector<uint32_t> frame(static_cast<size_t>(width) * height, 0xFF464646u);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!source || !target) return Fail("no window surface");
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Rect rect{0, 0, width, height};
  if (SDL_BlitSurface(source, &rect, target, &rect) != 0) return Fail("blit");
  if (SDL_UpdateWindowSurfaceRects(window, &rect, 1) != 0) return Fail("present");
  SDL_FreeSurface(source);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
