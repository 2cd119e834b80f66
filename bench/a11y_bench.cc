// The accessibility tree as an assistive technology's bridge asks for it: the whole tree of
// a built ribbon, and the tree again after a tab change.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/ribbon_scenes.h"
#include "ui/accessibility/accessible.h"

namespace zel::bench {
namespace {

int CountNodes(const ui::AccessibleNode& node) {
  int n = 1;
  for (const ui::AccessibleNode& child : node.children) n += CountNodes(child);
  return n;
}

// The dense ribbon after its Refresh: 31 tabs, the selected one's panel with every block and
// the buttons placed in it, each with its name, states, bounds and actions.
void BM_A11yTree(benchmark::State& state) {
  RibbonScene scene(RibbonShape::kDense);
  int nodes = 0;
  for (auto _ : state) {
    const ui::AccessibleNode tree = scene.Ribbon().AccessibleTree("Ribbon");
    nodes = CountNodes(tree);
    benchmark::DoNotOptimize(nodes);
  }
  state.counters["nodes"] = nodes;
}
BENCHMARK(BM_A11yTree)->Unit(benchmark::kMicrosecond);

// BM_TabClick's click on the next tab of the peer's shape, then the tree built again, as a
// bridge does when the selection changes: less BM_TabClick, the tree's share of the change.
void BM_A11yTabChange(benchmark::State& state) {
  RibbonScene scene(RibbonShape::kFull);
  const std::vector<PixelPoint> tabs = scene.ClickableTabCentres();
  size_t next = 1;
  int nodes = 0;
  for (auto _ : state) {
    scene.Window().Click(tabs[next].x, tabs[next].y);
    nodes = CountNodes(scene.Ribbon().AccessibleTree("Ribbon"));
    benchmark::DoNotOptimize(nodes);
    next = (next + 1) % tabs.size();
  }
  state.counters["nodes"] = nodes;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_A11yTabChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel::bench
