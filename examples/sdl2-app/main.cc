// An SDL2 application with the ribbon across the top of its own window. The application opens
// the window, runs the loop and draws its own canvas below the ribbon; the ribbon draws into a
// buffer of the application's, which copies what changed into a texture. Every ribbon event is
// printed on standard output as "Name<TAB>ID<TAB>Caption" and shown in the window's title.
//
//   sdl2-app [--layout]
//
// --layout also prints, after every layout, where each shown tab and button is, as
// "tab|button ID X Y" in window pixels, and "ribbon W H": for scripts that drive the window.
#include <SDL.h>
#include <zelribbon/sdl/keys.h>
#include <zelribbon/zelribbon.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app_ribbon.h"

namespace {

// How long the loop sleeps at most, so that time passes for the ribbon's tooltips.
constexpr int kTickMs = 20;

class App {
 public:
  App(SDL_Window* window, SDL_Renderer* renderer, bool print_layout)
      : window_(window),
        renderer_(renderer),
        icons_(MakeIcons()),
        host_(WindowWidth()),
        print_layout_(print_layout) {
    FillRibbon(host_.Ribbon(), icons_);
    ConnectEvents();
    host_.SetNeedsRender([this] { needs_render_ = true; });
    MakeTexture();
    PrintLayout();
  }
  ~App() { SDL_DestroyTexture(texture_); }

  void Run() {
    Uint64 last = SDL_GetTicks64();
    while (!quit_) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, kTickMs)) {
        Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
      }
      const Uint64 now = SDL_GetTicks64();
      host_.AdvanceTime(static_cast<int64_t>(now - last));
      last = now;
      ReportTooltip();
      if (needs_render_) Present();
    }
  }

 private:
  int WindowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return std::clamp(w, 1, zel::EmbeddedRibbon::kMaxWidth);
  }

  void ConnectEvents() {
    zel::ZelRibbon& ribbon = host_.Ribbon();
    ribbon.TabClick = [this](const std::string& id, const std::string& caption) {
      Report("TabClick", id, caption);
      PrintLayout();  // the tab's categories replace the panel
    };
    ribbon.CatClick = [this](const std::string& id, const std::string& caption) {
      Report("CatClick", id, caption);
    };
    ribbon.ButtonClick = [this](const std::string& id, const std::string& caption) {
      Report("ButtonClick", id, caption);
      if (ApplyButton(id, canvas_)) needs_render_ = true;
    };
  }

  void Report(const char* name, const std::string& id, const std::string& caption) {
    std::printf("%s\t%s\t%s\n", name, id.c_str(), caption.c_str());
    std::fflush(stdout);
    SDL_SetWindowTitle(window_, ("sdl2-app - " + std::string(name) + " " + caption).c_str());
  }

  void ReportTooltip() {
    const std::optional<zel::TooltipInfo> tip = host_.Tooltip();
    const std::string text = tip ? tip->text : "";
    if (text == tooltip_) return;
    tooltip_ = text;
    if (!text.empty()) {
      std::printf("Tooltip\t%s\t%d,%d\n", text.c_str(), tip->x, tip->y);
      std::fflush(stdout);
    }
  }

  // The texture holds the ribbon; `pixels_` is the buffer the ribbon renders into.
  void MakeTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 host_.PixelWidth(), host_.PixelHeight());
    pixels_.assign(static_cast<size_t>(host_.PixelWidth()) * 4 * host_.PixelHeight(), 0);
    host_.InvalidateAll();
    needs_render_ = true;
  }

  void Present() {
    needs_render_ = false;
    const int stride = host_.PixelWidth() * 4;
    for (const zel::PixelRect& r :
         host_.Render(pixels_.data(), stride, zel::PixelFormat::kRGBA8888)) {
      const SDL_Rect area{r.x, r.y, r.width, r.height};
      const uint8_t* first = pixels_.data() + static_cast<size_t>(r.y) * stride + r.x * 4;
      SDL_UpdateTexture(texture_, &area, first, stride);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect ribbon{0, 0, host_.PixelWidth(), host_.PixelHeight()};
    DrawCanvas(renderer_, canvas_, SDL_Rect{0, ribbon.h, w, std::max(0, h - ribbon.h)});
    SDL_RenderCopy(renderer_, texture_, nullptr, &ribbon);
    SDL_RenderPresent(renderer_);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
      case SDL_MOUSEMOTION:
        host_.PointerMove(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        HandleButton(event.button);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        HandleKey(event.key);
        break;
      default:
        break;
    }
  }

  void HandleWindow(const SDL_WindowEvent& e) {
    if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      host_.Resize(WindowWidth());  // the ribbon follows the window's width
      MakeTexture();
      PrintLayout();
    } else if (e.event == SDL_WINDOWEVENT_LEAVE) {
      host_.PointerLeave();
    } else if (e.event == SDL_WINDOWEVENT_EXPOSED) {
      needs_render_ = true;
    }
  }

  void HandleButton(const SDL_MouseButtonEvent& e) {
    zel::MouseButton button = zel::MouseButton::kNone;
    if (e.button == SDL_BUTTON_LEFT) button = zel::MouseButton::kLeft;
    if (e.button == SDL_BUTTON_RIGHT) button = zel::MouseButton::kRight;
    if (e.button == SDL_BUTTON_MIDDLE) button = zel::MouseButton::kMiddle;
    if (button == zel::MouseButton::kNone) return;  // the ribbon refuses other buttons
    host_.PointerMove(e.x, e.y);
    if (e.type == SDL_MOUSEBUTTONDOWN)
      host_.PointerDown(button);
    else
      host_.PointerUp(button);
  }

  void HandleKey(const SDL_KeyboardEvent& e) {
    const zel::Key key = zel::sdl::KeyOf(e);
    if (key == zel::Key::kNone || e.repeat) return;
    const zel::KeyModifiers held = zel::sdl::ModifiersOf(e);
    if (e.type == SDL_KEYDOWN)
      host_.KeyDown(key, held);
    else
      host_.KeyUp(key, held);
  }

  // Hit areas are in twips, 15 to a pixel at scale 1.
  void PrintLayout() const {
    if (!print_layout_) return;
    const zel::ZelRibbon& ribbon = host_.Ribbon();
    auto centre = [](const zel::ElementView& v, const char* kind, const std::string& id) {
      std::printf("%s\t%s\t%d %d\n", kind, id.c_str(),
                  static_cast<int>((v.Left() + v.Width() / 2) / 15),
                  static_cast<int>((v.Top() + v.Height() / 2) / 15));
    };
    for (int i : ribbon.Elements().TabMouse.LoadedIndexes()) {
      const zel::ElementView v = ribbon.Elements().TabMouse(i);
      if (v.Visible() && i < ribbon.Tables().TabCount) centre(v, "tab", ribbon.Tables().TabID[i]);
    }
    for (int k : ribbon.Elements().ButMouse.LoadedIndexes()) {
      const zel::ElementView v = ribbon.Elements().ButMouse(k);
      if (v.Visible()) centre(v, "button", v.Tag());
    }
    std::printf("ribbon\t%d %d\n", host_.PixelWidth(), host_.PixelHeight());
    std::fflush(stdout);
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  zel::ImageList icons_;  // before the ribbon, which shows its pictures
  zel::EmbeddedRibbon host_;
  SDL_Texture* texture_ = nullptr;
  std::vector<uint8_t> pixels_;
  Canvas canvas_;
  std::string tooltip_;
  bool print_layout_;
  bool needs_render_ = true;
  bool quit_ = false;
};

int RunApp(bool print_layout) {
  SDL_Window* window = SDL_CreateWindow("sdl2-app", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        800, 400, SDL_WINDOW_RESIZABLE);
  if (!window) {
    std::fprintf(stderr, "sdl2-app: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  int status = 0;
  if (!renderer) {
    std::fprintf(stderr, "sdl2-app: cannot draw in the window: %s\n", SDL_GetError());
    status = 1;
  } else {
    try {
      App(window, renderer, print_layout).Run();
    } catch (const zel::Error& e) {
      std::fprintf(stderr, "sdl2-app: error %d (%s): %s\n", static_cast<int>(e.Number()),
                   e.Source().c_str(), e.Description().c_str());
      status = 1;
    }
    SDL_DestroyRenderer(renderer);
  }
  SDL_DestroyWindow(window);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const bool print_layout = argc > 1 && std::strcmp(argv[1], "--layout") == 0;
  if (argc > 2 || (argc == 2 && !print_layout)) {
    std::fprintf(stderr, "usage: %s [--layout]\n", argv[0]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl2-app: cannot open the display: %s\n", SDL_GetError());
    return 1;
  }
  const int status = RunApp(print_layout);
  SDL_Quit();
  return status;
}
