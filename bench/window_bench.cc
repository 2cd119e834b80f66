// The ribbon end to end in a real SDL2 window on an X server, measured the way a user meets
// it: each pointer event is put into SDL's own queue, the window takes it from there and
// dispatches it, the change is painted and only the changed rectangles are presented, once a
// turn of the loop. Every iteration ends with the X server holding the pixels: SDL's present
// ends on a round trip of its own, so the benchmark adds one only to a turn that presented
// nothing. The "scale" argument is the window's density, fixed (not the display's).
//
// Beside each figure is its floor: the same window presenting the very rectangles a recorded
// run of the interaction presented, turn by turn, with the same round trips and no ribbon
// work. "floor_ratio" is the interaction's time over that floor's, measured in the same run;
// BM_WindowFloor reports the floors on their own. Without a display these report an error and
// are left out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/platform/x_round_trip.h"
#include "bench/ribbon_scenes.h"
#include "ui/backends/sdl_window.h"
#include "ui/data/error.h"

namespace zel::bench {
namespace {

using Clock = std::chrono::steady_clock;

uint64_t NsSince(Clock::time_point start) {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
}

// What one iteration presented: each present's rectangles, in order.
using Presents = std::vector<std::vector<ui::PixelBox>>;

// The real window, its presents counted and, while asked, recorded.
class CountingSdlWindow : public ui::SdlWindow {
 public:
  using SdlWindow::SdlWindow;

  uint64_t Presents() const { return presents_; }
  uint64_t PresentedPixels() const { return pixels_; }
  // Wall time spent presenting: the blits into the window surface and SDL's update, which
  // waits for the X server.
  uint64_t PresentNs() const { return present_ns_; }

  void Record(bench::Presents* into) { recording_ = into; }
  // The floor's present: the frame's pixels as they are, no repaint before.
  void Replay(const std::vector<ui::PixelBox>& rects) { PresentToWindow(rects); }

 protected:
  void PresentToWindow(const std::vector<ui::PixelBox>& rects) override {
    const auto start = Clock::now();
    SdlWindow::PresentToWindow(rects);
    present_ns_ += NsSince(start);
    ++presents_;
    for (const ui::PixelBox& r : rects) {
      pixels_ += static_cast<uint64_t>(r.Width()) * static_cast<uint64_t>(r.Height());
    }
    if (recording_) recording_->push_back(rects);
  }

 private:
  uint64_t presents_ = 0;
  uint64_t pixels_ = 0;
  uint64_t present_ns_ = 0;
  bench::Presents* recording_ = nullptr;
};

// A form in the shape asked for, shown in a real window, first frame presented and synced.
class WindowScene {
 public:
  WindowScene(RibbonShape shape, double scale)
      : form_(BuildForm(shape, kPeerButtons, scale)), scale_(scale) {
    window_ = std::make_unique<CountingSdlWindow>(*form_, scale);
    round_trip_ = std::make_unique<XRoundTrip>(window_->WindowId());
    window_->Poll();
    window_->Frame();
    round_trip_->Run();
    synced_at_ = window_->Presents();
  }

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
  // Returns once the X server has handled every request sent so far: at once when a present
  // came since the last call, since SDL's update ended on a round trip.
  void Sync() {
    if (window_->Presents() == synced_at_) {
      round_trip_->Run();
      ++round_trips_;
    }
    synced_at_ = window_->Presents();
  }
  // The round trips the benchmark made itself; each present made one more.
  uint64_t OwnRoundTrips() const { return round_trips_; }

 private:
  std::unique_ptr<host::Form1> form_;
  double scale_;
  std::unique_ptr<CountingSdlWindow> window_;
  std::unique_ptr<XRoundTrip> round_trip_;
  uint64_t synced_at_ = 0;
  uint64_t round_trips_ = 0;
};

// Opens the scene, or marks the benchmark skipped when no X window can be opened. A private
// X server may still be starting, or between two clients: the window is tried again before
// that is reported. The scale is the benchmark's argument `scale_arg`.
std::unique_ptr<WindowScene> OpenScene(benchmark::State& state, RibbonShape shape,
                                       int scale_arg = 0) {
  constexpr int kTries = 5;
  std::string why;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
    try {
      auto scene =
          std::make_unique<WindowScene>(shape, static_cast<double>(state.range(scale_arg)));
      if (scene->OnX()) return scene;
      state.SkipWithError("the window is not on an X server");
      return nullptr;
    } catch (const Error& e) {
      why = e.Description();
    }
  }
  state.SkipWithError(why.c_str());
  return nullptr;
}

// The interactions measured through the window; each step is one iteration's input.
enum class Interaction { kHoverMove, kSelectTab, kTabClick, kRefreshFull };

RibbonShape ShapeOf(Interaction i) {
  return i == Interaction::kHoverMove ? RibbonShape::kDense : RibbonShape::kFull;
}

// The tabs whose centres lie inside the window, by entry.
std::vector<int> TabsInView(WindowScene& scene) {
  const int width = scene.Window().Frame().Width();
  std::vector<int> tabs;
  const ui::LabelFamily& hit = ElementsOf(scene.Ribbon()).TabMouse;
  for (int i : hit.LoadedIndexes()) {
    if (scene.CentreOf(hit(i)).x < width) tabs.push_back(i);
  }
  return tabs;
}

// Sets the scene up for the interaction and returns its step.
std::function<void()> StepOf(Interaction kind, WindowScene& scene) {
  CountingSdlWindow& window = scene.Window();
  switch (kind) {
    case Interaction::kHoverMove: {
      // BM_HoverMove's move, between neighbouring buttons of the dense ribbon's first block.
      const RibbonElements& e = ElementsOf(scene.Ribbon());
      const PixelPoint a = scene.CentreOf(e.ButMouse(1));
      const PixelPoint b = scene.CentreOf(e.ButMouse(2));
      scene.PushMove(a);
      window.Poll();
      return [&scene, &window, a, b, at_a = true]() mutable {
        scene.PushMove(at_a ? b : a);
        window.Poll();
        at_a = !at_a;
      };
    }
    case Interaction::kSelectTab: {
      // The next tab selected from code, as a programmatic page switch is: one turn.
      std::vector<std::string> ids;
      for (int i : TabsInView(scene)) ids.push_back(scene.Ribbon().Tables().TabID[i]);
      return [&scene, &window, ids, next = size_t{1}]() mutable {
        scene.Ribbon().SelectTab(ids[next]);
        window.Poll();
        next = (next + 1) % ids.size();
      };
    }
    case Interaction::kTabClick: {
      // BM_TabClick's click on the next tab: the move, the press and the release each come
      // as their own event and turn, as a real pointer's do.
      std::vector<PixelPoint> tabs;
      const ui::LabelFamily& hit = ElementsOf(scene.Ribbon()).TabMouse;
      for (int i : TabsInView(scene)) tabs.push_back(scene.CentreOf(hit(i)));
      return [&scene, &window, tabs, next = size_t{1}]() mutable {
        const PixelPoint p = tabs[next];
        scene.PushMove(p);
        window.Poll();
        scene.PushButton(p, true);
        window.Poll();
        scene.PushButton(p, false);
        window.Poll();
        next = (next + 1) % tabs.size();
      };
    }
    case Interaction::kRefreshFull:
      // BM_RefreshFull's build inside the open window: the repaints its event dispatch runs,
      // the rest of the frame afterwards.
      return [&scene, &window] {
        scene.Ribbon().Refresh();
        window.Poll();
      };
  }
  return [] {};
}

// Iterations recorded for the floor: a whole cycle of every interaction's steps (31 tabs at
// most are in view), each replayed in turn.
constexpr int kRecorded = 64;

std::vector<Presents> RecordSteps(WindowScene& scene, const std::function<void()>& step) {
  std::vector<Presents> out(kRecorded);
  for (Presents& iteration : out) {
    scene.Window().Record(&iteration);
    step();
    scene.Sync();
  }
  scene.Window().Record(nullptr);
  return out;
}

// One floor iteration: the recorded presents of iteration i, with the round trip a turn that
// presented nothing ends on.
void ReplayStep(WindowScene& scene, const std::vector<Presents>& recorded, int64_t i) {
  for (const std::vector<ui::PixelBox>& rects :
       recorded[static_cast<size_t>(i) % recorded.size()]) {
    scene.Window().Replay(rects);
  }
  scene.Sync();
}

class Presented {
 public:
  Presented(benchmark::State& state, WindowScene& scene)
      : state_(state),
        scene_(scene),
        presents_(scene.Window().Presents()),
        pixels_(scene.Window().PresentedPixels()),
        present_ns_(scene.Window().PresentNs()),
        round_trips_(scene.OwnRoundTrips()) {}
  void Report() const {
    const CountingSdlWindow& w = scene_.Window();
    const double n = Iterations(state_);
    const double presents = static_cast<double>(w.Presents() - presents_);
    state_.counters["presents"] = presents / n;
    state_.counters["pixels"] = static_cast<double>(w.PresentedPixels() - pixels_) / n;
    state_.counters["present_us"] = static_cast<double>(w.PresentNs() - present_ns_) / 1000 / n;
    state_.counters["round_trips"] =
        (presents + static_cast<double>(scene_.OwnRoundTrips() - round_trips_)) / n;
  }
  static double Iterations(const benchmark::State& state) {
    return static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  }

 private:
  benchmark::State& state_;
  WindowScene& scene_;
  uint64_t presents_;
  uint64_t pixels_;
  uint64_t present_ns_;
  uint64_t round_trips_;
};

// The interaction timed, then its floor for as many iterations in the same window.
void RunInteraction(benchmark::State& state, Interaction kind) {
  auto scene = OpenScene(state, ShapeOf(kind));
  if (!scene) return;
  const std::function<void()> step = StepOf(kind, *scene);
  const std::vector<Presents> recorded = RecordSteps(*scene, step);
  const Presented count(state, *scene);
  const auto start = Clock::now();
  for (auto _ : state) {
    step();
    scene->Sync();
  }
  const double interaction_ns = static_cast<double>(NsSince(start));
  count.Report();
  const auto floor_start = Clock::now();
  for (int64_t i = 0; i < state.iterations(); ++i) ReplayStep(*scene, recorded, i);
  const double floor_ns = static_cast<double>(NsSince(floor_start));
  state.counters["floor_us"] = floor_ns / 1000 / Presented::Iterations(state);
  state.counters["floor_ratio"] = floor_ns > 0 ? interaction_ns / floor_ns : 0;
  state.SetItemsProcessed(state.iterations());
}

void BM_WindowHoverMove(benchmark::State& state) { RunInteraction(state, Interaction::kHoverMove); }
void BM_WindowSelectTab(benchmark::State& state) { RunInteraction(state, Interaction::kSelectTab); }
void BM_WindowTabClick(benchmark::State& state) { RunInteraction(state, Interaction::kTabClick); }
void BM_WindowRefreshFull(benchmark::State& state) {
  RunInteraction(state, Interaction::kRefreshFull);
}

// The floor alone: "interaction" 0 hover move, 1 select tab, 2 tab click, 3 full refresh.
void BM_WindowFloor(benchmark::State& state) {
  const auto kind = static_cast<Interaction>(state.range(0));
  auto scene = OpenScene(state, ShapeOf(kind), 1);
  if (!scene) return;
  const std::vector<Presents> recorded = RecordSteps(*scene, StepOf(kind, *scene));
  const Presented count(state, *scene);
  int64_t i = 0;
  for (auto _ : state) ReplayStep(*scene, recorded, i++);
  count.Report();
  state.SetItemsProcessed(state.iterations());
}

#define ZEL_WINDOW_BENCHMARK(name) \
  BENCHMARK(name)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime()

ZEL_WINDOW_BENCHMARK(BM_WindowHoverMove);
ZEL_WINDOW_BENCHMARK(BM_WindowSelectTab);
ZEL_WINDOW_BENCHMARK(BM_WindowTabClick);
ZEL_WINDOW_BENCHMARK(BM_WindowRefreshFull);
BENCHMARK(BM_WindowFloor)
    ->ArgNames({"interaction", "scale"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace zel::bench
