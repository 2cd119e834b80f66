// The ribbon as a user meets it: building it from its tables, a tab click, hover moves and a
// whole frame, each through the toolkit's own dispatch and with the repaint it causes. Those
// with a "scale" argument run on a screen of that density (2: four times the pixels), dressed
// and laid out for it as the hosts do with --scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/ribbon_scenes.h"

namespace zel::bench {
namespace {

// Presents and presented pixels per iteration, from the window's own count.
class PresentCount {
 public:
  PresentCount(benchmark::State& state, const BenchWindow& window)
      : state_(state),
        window_(window),
        presents_(window.Presents()),
        pixels_(window.PresentedPixels()) {}

  void Report() const {
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
    state_.counters["presents"] = static_cast<double>(window_.Presents() - presents_) / n;
    state_.counters["pixels"] = static_cast<double>(window_.PresentedPixels() - pixels_) / n;
  }

 private:
  benchmark::State& state_;
  const BenchWindow& window_;
  uint64_t presents_;
  uint64_t pixels_;
};

// One Refresh inside the open window: its event dispatch paints what is built so far, and
// the frame is brought up to date afterwards, as the window does once the call returns.
void RefreshOnce(benchmark::State& state, RibbonShape shape, int buttons = kPeerButtons,
                 double scale = 1, bool right_to_left = false) {
  RibbonScene scene(shape, buttons, scale);
  if (right_to_left) {
    scene.Ribbon().SetRightToLeft(true);
    benchmark::DoNotOptimize(scene.Window().Frame().Row(0));
  }
  for (auto _ : state) {
    scene.Ribbon().Refresh();
    benchmark::DoNotOptimize(scene.Window().Frame().Row(0));
  }
  const uint64_t before = scene.LastElementId();
  scene.Ribbon().Refresh();
  const double loads = static_cast<double>(scene.LastElementId() - before);
  state.counters["loads"] = loads;
  state.counters["buttons"] = scene.ButtonsPlaced();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * loads));
}

void BM_RefreshDemo(benchmark::State& state) { RefreshOnce(state, RibbonShape::kDemo); }
BENCHMARK(BM_RefreshDemo)->Unit(benchmark::kMicrosecond);

// The peer's shape, on a screen of the density the argument names (2: four times the pixels).
void BM_RefreshFull(benchmark::State& state) {
  RefreshOnce(state, RibbonShape::kFull, kPeerButtons, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_RefreshFull)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same build shown right to left: the layout is the same, only drawn mirrored.
void BM_RefreshFullRtl(benchmark::State& state) {
  RefreshOnce(state, RibbonShape::kFull, kPeerButtons, 1, true);
}
BENCHMARK(BM_RefreshFullRtl)->Unit(benchmark::kMicrosecond);

// How the build grows with the buttons on the one tab, up to the peer's 91.
void BM_RefreshDense(benchmark::State& state) {
  RefreshOnce(state, RibbonShape::kDense, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RefreshDense)
    ->ArgName("buttons")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Arg(60)
    ->Arg(kPeerButtons)
    ->Unit(benchmark::kMicrosecond);

// Clicks the tabs in turn, each on its centre; only tabs whose centre the window shows can
// be clicked, so the turn wraps there.
void TabClicks(benchmark::State& state, double scale) {
  RibbonScene scene(RibbonShape::kFull, kPeerButtons, scale);
  const std::vector<PixelPoint> tabs = scene.ClickableTabCentres();
  size_t next = 1;
  const PresentCount count(state, scene.Window());
  for (auto _ : state) {
    scene.Window().Click(tabs[next].x, tabs[next].y);
    next = (next + 1) % tabs.size();
  }
  count.Report();
  state.counters["tabs_in_turn"] = static_cast<double>(tabs.size());
  state.SetItemsProcessed(state.iterations());
}

void BM_TabClick(benchmark::State& state) {
  TabClicks(state, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_TabClick)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Moves between two points on the dense ribbon, each move dispatched and repainted.
void MoveBetween(benchmark::State& state, PixelPoint a, PixelPoint b, RibbonScene& scene) {
  scene.Window().MoveTo(a.x, a.y);
  bool at_a = true;
  const PresentCount count(state, scene.Window());
  for (auto _ : state) {
    const PixelPoint& p = at_a ? b : a;
    scene.Window().MoveTo(p.x, p.y);
    at_a = !at_a;
  }
  count.Report();
  state.SetItemsProcessed(state.iterations());
}

// Neighbouring buttons of one block: two button frames change, the block stays lit.
void HoverMoves(benchmark::State& state, double scale) {
  RibbonScene scene(RibbonShape::kDense, kPeerButtons, scale);
  const RibbonElements& e = ElementsOf(scene.Ribbon());
  MoveBetween(state, scene.CentreOf(e.ButMouse(1)), scene.CentreOf(e.ButMouse(2)), scene);
}

void BM_HoverMove(benchmark::State& state) {
  HoverMoves(state, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_HoverMove)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The last button of the first block and the first of the second: the lit block changes too.
void BM_HoverMoveAcrossBlocks(benchmark::State& state) {
  RibbonScene scene(RibbonShape::kDense);
  const RibbonElements& e = ElementsOf(scene.Ribbon());
  MoveBetween(state, scene.CentreOf(e.ButMouse(3)), scene.CentreOf(e.ButMouse(4)), scene);
}
BENCHMARK(BM_HoverMoveAcrossBlocks)->Unit(benchmark::kMicrosecond);

// Two points inside one button: the handlers run, no Visible flag changes, nothing repaints.
void BM_HoverMoveNoChange(benchmark::State& state) {
  RibbonScene scene(RibbonShape::kDense);
  const ui::LabelElement& button = ElementsOf(scene.Ribbon()).ButMouse(1);
  const PixelPoint c = scene.CentreOf(button);
  MoveBetween(state, {c.x - 2, c.y - 2}, {c.x + 2, c.y + 2}, scene);
}
BENCHMARK(BM_HoverMoveNoChange)->Unit(benchmark::kMicrosecond);

// 1,000 moves along a zigzag over the whole window (tabs, blocks, buttons, background),
// each dispatched and repainted like a real pointer sweep.
void BM_HoverSweep1000(benchmark::State& state) {
  RibbonScene scene(RibbonShape::kDense);
  constexpr int kMoves = 1000;
  for (auto _ : state) {
    for (int i = 0; i < kMoves; ++i) {
      const int x = (i * 7) % 635;
      const int y = (i * 13) % 130;
      scene.Window().MoveTo(x, y);
    }
  }
  state.SetItemsProcessed(state.iterations() * kMoves);
}
BENCHMARK(BM_HoverSweep1000)->Unit(benchmark::kMillisecond);

void FullFrames(benchmark::State& state, double scale) {
  RibbonScene scene(RibbonShape::kDense, kPeerButtons, scale);
  for (auto _ : state) {
    scene.Window().RepaintAll();
    benchmark::DoNotOptimize(scene.Window().Frame().Row(0));
  }
  state.counters["elements"] =
      static_cast<double>(ControlOf(scene.Ribbon()).GetSurface().ZOrdered().size());
}

void BM_FrameFull(benchmark::State& state) {
  FullFrames(state, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_FrameFull)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel::bench
