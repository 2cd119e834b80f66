/*
 * Shows the ribbon in an SDL window. The ribbon draws into a byte buffer, an SDL surface wraps the
 * same memory, and a blit copies it to the window. Each pass of the loop forwards mouse events,
 * moves the ribbon's time on and presents the frame if anything changed.
 */
#include <SDL.h>
#include <zelribbon/zelribbon.h>

#include <cstdio>
#include <memory>
#include <vector>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window =
      SDL_CreateWindow("app", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 360, 0);
  zel::ImageList icons;  // your own pictures; here one orange square
  icons.Add(std::make_shared<zel::Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF3080F0)));

  zel::EmbeddedRibbon host(640);  // 640 pixels wide, 116 high
  zel::ZelRibbon& ribbon = host.Ribbon();
  ribbon.SetTheme(1);  // "BLUE"
  ribbon.SetImageList(&icons);
  ribbon.AddTab("home", "Home");
  ribbon.AddCat("clip", "home", "Clipboard", /*zDlgButton=*/true);
  ribbon.AddButton("paste", "clip", "Paste", /*zPicture=*/1, /*zMore=*/false, "Paste it");
  ribbon.ButtonClick = [](const std::string& id, const std::string&) { std::puts(id.c_str()); };
  ribbon.Refresh();

  // The surface below borrows this memory, so the vector must not be resized or freed while the
  // surface is in use; 640 * 4 bytes a row by 116 rows make 296,960.
  std::vector<uint8_t> pixels(640 * 4 * host.PixelHeight());
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 640, host.PixelHeight(),
                                                          32, 640 * 4, SDL_PIXELFORMAT_RGBA32);
  bool quit = false, exposed = true;
  for (Uint64 last = SDL_GetTicks64(); !quit; SDL_Delay(10)) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
      if (e.type == SDL_QUIT) quit = true;
      if (e.type == SDL_WINDOWEVENT) exposed = true;
      if (e.type == SDL_MOUSEMOTION) host.PointerMove(e.motion.x, e.motion.y);
      if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
        host.PointerDown(zel::MouseButton::kLeft);
      if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
        host.PointerUp(zel::MouseButton::kLeft);
    }
    const Uint64 now = SDL_GetTicks64();
    host.AdvanceTime(static_cast<int64_t>(now - last));  // tooltips come due
    last = now;
    // Render stands left of || so that it runs in each pass; behind exposed it would be skipped
    // and the blit would copy stale pixels.
    if (!host.Render(pixels.data(), 640 * 4, zel::PixelFormat::kRGBA8888).empty() || exposed) {
      SDL_BlitSurface(frame, nullptr, SDL_GetWindowSurface(window), nullptr);
      SDL_UpdateWindowSurface(window);
      exposed = false;
    }
  }
  SDL_Quit();
}
