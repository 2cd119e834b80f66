// The ribbon end to end in a real SDL2 window on an X server, measured the way a user meets
// it: each pointer event is put into SDL's own queue, the window takes it from there and
// dispatches it, the change is painted and only the changed rectangles are presented, and
// every iteration ends with a round trip to the X server, so that it holds the pixels. The
// "scale" argument is the window's density, fixed (not the display's). Without a display
// these report an error and are left out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/platform/x_round_trip.h"
#include "bench/ribbon_scenes.h"
#include "ui/backends/sdl_window.h"
#include "ui/data/error.h"

namespace zel::bench {
namespace {

// The real window, with one turn of its event loop callable and its presents counted.
class CountingSdlWindow : public ui::SdlWindow {
 public:
  using SdlWindow::SdlWindow;

  // What SDL's queue holds is translated and dispatched, then the change repainted and
  // presented, as one turn of Run() does once an event has come.
  void Turn() {
    PumpOsEvents();
    DispatchQueued();
  }
  uint64_t Presents() const { return presents_; }
  uint64_t PresentedPixels() const { return pixels_; }
  // Wall time spent presenting: the blits into the window surface and SDL's update, which
  // waits for the X server.
  uint64_t PresentNs() const { return present_ns_; }

 protected:
  void Present(const std::vector<ui::PixelBox>& rects) override {
    const auto start = std::chrono::steady_clock::now();
    SdlWindow::Present(rects);
    present_ns_ += static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                             std::chrono::steady_clock::now() - start)
                                             .count());
    ++presents_;
    for (const ui::PixelBox& r : rects) {
      pixels_ += static_cast<uint64_t>(r.Width()) * static_cast<uint64_t>(r.Height());
    }
  }

 private:
  uint64_t presents_ = 0;
  uint64_t pixels_ = 0;
  uint64_t present_ns_ = 0;
};

// A form in the shape asked for, shown in a real window, first frame presented and synced.
class WindowScene {
 public:
  WindowScene(RibbonShape shape, double scale)
      : form_(BuildForm(shape, kPeerButtons, scale)), scale_(scale) {
    window_ = std::make_unique<CountingSdlWindow>(*form_, scale);
    round_trip_ = std::make_unique<XRoundTrip>(window_->WindowId());
    window_->Turn();
    window_->Frame();
    RoundTrip();
  }

  host::Form1& Form() { return *form_; }
  ZelRibbon& Ribbon() { return form_->ZelRibbon1; }
  CountingSdlWindow& Window() { return *window_; }
  bool OnX() const { return round_trip_->OnX(); }
  // The window pixel at the centre of an element of the ribbon.
  PixelPoint CentreOf(const ui::Element& element) const {
    return bench::CentreOf(*form_, element, scale_);
  }

  void PushMove(PixelPoint p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_->WindowId();
    e.motion.x = p.x;
    e.motion.y = p.y;
    SDL_PushEvent(&e);
  }
  void PushButton(PixelPoint p, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window_->WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = p.x;
    e.button.y = p.y;
    SDL_PushEvent(&e);
  }
  // Returns once the X server has handled every request sent so far.
  void RoundTrip() { round_trip_->Run(); }

 private:
  std::unique_ptr<host::Form1> form_;
  double scale_;
  std::unique_ptr<CountingSdlWindow> window_;
  std::unique_ptr<XRoundTrip> round_trip_;
};

// Opens the scene, or marks the benchmark skipped when no X window can be opened.
// The scale is the benchmark's argument.
std::unique_ptr<WindowScene> OpenScene(benchmark::State& state, RibbonShape shape) {
  try {
    auto scene = std::make_unique<WindowScene>(shape, static_cast<double>(state.range(0)));
    if (scene->OnX()) return scene;
    state.SkipWithError("the window is not on an X server");
  } catch (const Error& e) {
    state.SkipWithError(e.Description().c_str());
  }
  return nullptr;
}

class Presented {
 public:
  Presented(benchmark::State& state, const CountingSdlWindow& window)
      : state_(state),
        window_(window),
        presents_(window.Presents()),
        pixels_(window.PresentedPixels()),
        present_ns_(window.PresentNs()) {}
  void Report() const {
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
    state_.counters["presents"] = static_cast<double>(window_.Presents() - presents_) / n;
    state_.counters["pixels"] = static_cast<double>(window_.PresentedPixels() - pixels_) / n;
    state_.counters["present_us"] =
        static_cast<double>(window_.PresentNs() - present_ns_) / 1000 / n;
  }

 private:
  benchmark::State& state_;
  const CountingSdlWindow& window_;
  uint64_t presents_;
  uint64_t pixels_;
  uint64_t present_ns_;
};

// BM_HoverMove's move, between neighbouring buttons of the dense ribbon's first block.
void BM_WindowHoverMove(benchmark::State& state) {
  auto scene = OpenScene(state, RibbonShape::kDense);
  if (!scene) return;
  const RibbonElements& e = ElementsOf(scene->Ribbon());
  const PixelPoint a = scene->CentreOf(e.ButMouse(1));
  const PixelPoint b = scene->CentreOf(e.ButMouse(2));
  scene->PushMove(a);
  scene->Window().Turn();
  bool at_a = true;
  const Presented count(state, scene->Window());
  for (auto _ : state) {
    scene->PushMove(at_a ? b : a);
    scene->Window().Turn();
    scene->RoundTrip();
    at_a = !at_a;
  }
  count.Report();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowHoverMove)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// BM_TabClick's click on the next tab of the peer's shape: the move, the press and the
// release each come as their own event and turn, as a real pointer's do.
void BM_WindowTabClick(benchmark::State& state) {
  auto scene = OpenScene(state, RibbonShape::kFull);
  if (!scene) return;
  const int width = scene->Window().Frame().Width();
  std::vector<PixelPoint> tabs;
  const ui::LabelFamily& hit = ElementsOf(scene->Ribbon()).TabMouse;
  for (int i : hit.LoadedIndexes()) {
    const PixelPoint p = scene->CentreOf(hit(i));
    if (p.x < width) tabs.push_back(p);
  }
  size_t next = 1;
  const Presented count(state, scene->Window());
  for (auto _ : state) {
    const PixelPoint p = tabs[next];
    scene->PushMove(p);
    scene->Window().Turn();
    scene->PushButton(p, true);
    scene->Window().Turn();
    scene->PushButton(p, false);
    scene->Window().Turn();
    scene->RoundTrip();
    next = (next + 1) % tabs.size();
  }
  count.Report();
  state.counters["tabs_in_turn"] = static_cast<double>(tabs.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowTabClick)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// BM_RefreshFull's build of the peer's shape inside the open window: the repaints its event
// dispatch runs, the rest of the frame afterwards, every change presented and synced.
void BM_WindowRefreshFull(benchmark::State& state) {
  auto scene = OpenScene(state, RibbonShape::kFull);
  if (!scene) return;
  const Presented count(state, scene->Window());
  for (auto _ : state) {
    scene->Ribbon().Refresh();
    scene->Window().Turn();
    scene->RoundTrip();
  }
  count.Report();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowRefreshFull)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace zel::bench
