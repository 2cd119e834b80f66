// Keyboard access on the dense ribbon, each key dispatched and repainted as a real key press
// is: showing the KeyTips (badges placed and drawn over the frame), and moving the focus ring
// between two buttons.
#include <benchmark/benchmark.h>

#include "bench/ribbon_scenes.h"

namespace zel::bench {
namespace {

// Alt pressed and released alone, in turn showing the tab KeyTips and taking them away, as
// the hover benchmark moves in turn to one button and back.
void BM_KeyTipShow(benchmark::State& state) {
  RibbonScene scene(RibbonShape::kDense);
  for (auto _ : state) scene.Window().TypeKey(ui::Key::kAlt);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyTipShow)->Unit(benchmark::kMicrosecond);

// Right and Left between the first two buttons of the panel: the ring moves each time.
void BM_FocusMove(benchmark::State& state) {
  RibbonScene scene(RibbonShape::kDense);
  scene.Window().TypeKey(ui::Key::kF10);
  scene.Window().TypeKey(ui::Key::kDown);
  bool right = true;
  for (auto _ : state) {
    scene.Window().KeyDown(right ? ui::Key::kRight : ui::Key::kLeft);
    right = !right;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FocusMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel::bench
