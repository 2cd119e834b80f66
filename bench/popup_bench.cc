// What a popup costs: a split button's menu opened by a click on its lower part and closed by
// Escape, on the dense ribbon, each dispatched and repainted; headless (the menu laid over the
// frame) and in a real SDL2 window (the menu a popup window of its own, synced with the X
// server like the other window benchmarks). The budget is twice BM_HoverMove's.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/platform/x_round_trip.h"
#include "bench/ribbon_scenes.h"
#include "ribbon/ribbon_control.h"
#include "ui/backends/sdl_window.h"
#include "ui/core/popup_list.h"
#include "ui/data/error.h"

namespace zel::bench {
namespace {

// The dense ribbon's first button (it has the drop-down mark) made split, with a menu.
void GiveTheFirstButtonAMenu(ZelRibbon& ribbon) {
  ribbon.SetButtonSplit("1", true);
  std::vector<MenuItem> items;
  for (int i = 1; i <= 6; ++i) {
    items.push_back({"item" + std::to_string(i), "Elemento " + std::to_string(i), nullptr, true,
                     i == 2, false});
  }
  ribbon.SetButtonMenu("1", std::move(items));
}

// Its lower part, in window pixels at `scale`.
PixelPoint LowerPart(const host::Form1& form, double scale) {
  const ui::LabelElement& hit = ElementsOf(form.ZelRibbon1).ButMouse(1);
  PixelPoint p = CentreOf(form, hit, scale);
  p.y = static_cast<int>((hit.Top() + hit.Height()) / 15 * scale) - static_cast<int>(3 * scale);
  return p;
}

bool MenuOpen(const ZelRibbon& ribbon) { return !ControlOf(ribbon).Popups().Empty(); }

// Headless: `open` times the press and release that open the menu, else the Escape that
// closes it; the other half runs with the clock stopped.
void HeadlessPopup(benchmark::State& state, bool open) {
  RibbonScene scene(RibbonShape::kDense, kPeerButtons, static_cast<double>(state.range(0)));
  GiveTheFirstButtonAMenu(scene.Ribbon());
  const PixelPoint lower = LowerPart(scene.Form(), state.range(0));
  BenchWindow& window = scene.Window();
  window.MoveTo(lower.x, lower.y);
  const auto open_menu = [&] {
    window.Press();
    window.Release();
  };
  const auto close_menu = [&] {
    window.KeyDown(Key::kEscape);
    window.KeyUp(Key::kEscape);
  };
  open_menu();
  if (!MenuOpen(scene.Ribbon())) return state.SkipWithError("the menu did not open");
  close_menu();
  for (auto _ : state) {
    if (open) {
      open_menu();
      state.PauseTiming();
      close_menu();
      state.ResumeTiming();
    } else {
      state.PauseTiming();
      open_menu();
      state.ResumeTiming();
      close_menu();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PopupOpen(benchmark::State& state) { HeadlessPopup(state, true); }
BENCHMARK(BM_PopupOpen)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PopupClose(benchmark::State& state) { HeadlessPopup(state, false); }
BENCHMARK(BM_PopupClose)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The real window, with one turn of its loop callable.
class TurningSdlWindow : public ui::SdlWindow {
 public:
  using SdlWindow::SdlWindow;
  void Turn() {
    PumpOsEvents();
    DispatchQueued();
  }
};

void Push(const TurningSdlWindow& window, PixelPoint p, Uint32 type) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = window.WindowId();
    e.motion.x = p.x;
    e.motion.y = p.y;
  } else {
    e.button.windowID = window.WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = p.x;
    e.button.y = p.y;
  }
  SDL_PushEvent(&e);
}

void PushEscape(const TurningSdlWindow& window, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = window.WindowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
}

// In the window: the press and the release (or the Escape down and up) each their own event
// and turn, as a real pointer's and keyboard's are, then a round trip to the X server, which
// then holds the popup window and its pixels (or has let it go).
void WindowPopup(benchmark::State& state, bool open) {
  const double scale = static_cast<double>(state.range(0));
  std::unique_ptr<host::Form1> form = BuildForm(RibbonShape::kDense, kPeerButtons, scale);
  GiveTheFirstButtonAMenu(form->ZelRibbon1);
  std::unique_ptr<TurningSdlWindow> window;
  std::unique_ptr<XRoundTrip> sync;
  try {
    window = std::make_unique<TurningSdlWindow>(*form, scale);
    sync = std::make_unique<XRoundTrip>(window->WindowId());
  } catch (const Error& e) {
    return state.SkipWithError(e.Description().c_str());
  }
  if (!sync->OnX()) return state.SkipWithError("the window is not on an X server");
  const PixelPoint lower = LowerPart(*form, scale);
  window->Turn();
  Push(*window, lower, SDL_MOUSEMOTION);
  window->Turn();
  const auto open_menu = [&] {
    Push(*window, lower, SDL_MOUSEBUTTONDOWN);
    window->Turn();
    Push(*window, lower, SDL_MOUSEBUTTONUP);
    window->Turn();
    sync->Run();
  };
  const auto close_menu = [&] {
    PushEscape(*window, true);
    window->Turn();
    PushEscape(*window, false);
    window->Turn();
    sync->Run();
  };
  open_menu();
  if (!MenuOpen(form->ZelRibbon1)) return state.SkipWithError("the menu did not open");
  close_menu();
  for (auto _ : state) {
    if (open) {
      open_menu();
      state.PauseTiming();
      close_menu();
      state.ResumeTiming();
    } else {
      state.PauseTiming();
      open_menu();
      state.ResumeTiming();
      close_menu();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_WindowPopupOpen(benchmark::State& state) { WindowPopup(state, true); }
BENCHMARK(BM_WindowPopupOpen)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_WindowPopupClose(benchmark::State& state) { WindowPopup(state, false); }
BENCHMARK(BM_WindowPopupClose)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace zel::bench
