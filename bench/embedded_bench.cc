// The ribbon embedded in a host's own loop: a hover, then what changed copied into the
// host's BGRA buffer, as a toolkit that owns the window does for each pointer move.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/ribbon_scenes.h"
#include "host/form1.h"
#include "host/host_options.h"
#include "ribbon/ribbon_control.h"
#include "zelribbon/embedded_ribbon.h"

namespace zel::bench {
namespace {

// The dense ribbon as an EmbeddedRibbon 635 pixels wide (Form1's width) at the argument's
// scale; each iteration moves between the first two buttons (BM_HoverMove's move) and
// renders into the buffer, in the given colour scheme.
void RenderEmbedded(benchmark::State& state, ColorScheme scheme) {
  const double scale = static_cast<double>(state.range(0));
  const int width = static_cast<int>(635 * scale);
  EmbeddedRibbon embedded(width, scale);
  ZelRibbon& ribbon = embedded.Ribbon();
  ui::ImageList icons;
  host::FillDemoImageList(icons);
  host::ScaleRibbon(ribbon, scale);
  ribbon.SetColorScheme(scheme);
  ribbon.SetTheme(0);
  ribbon.SetImageList(&icons);
  ribbon.SetButtonCenter(false);
  FillRibbon(ribbon, RibbonShape::kDense);
  ribbon.Refresh();
  const int stride = embedded.PixelWidth() * 4;
  std::vector<uint8_t> pixels(static_cast<size_t>(stride) * embedded.PixelHeight());
  embedded.Render(pixels.data(), stride, PixelFormat::kBGRA8888);
  const RibbonElements& e = ElementsOf(ribbon);
  auto centre = [&](const ui::Element& element) {
    return PixelPoint{ui::TwipsToPixel(element.Left() + element.Width() / 2, scale),
                      ui::TwipsToPixel(element.Top() + element.Height() / 2, scale)};
  };
  const PixelPoint a = centre(e.ButMouse(1));
  const PixelPoint b = centre(e.ButMouse(2));
  embedded.PointerMove(a.x, a.y);
  embedded.Render(pixels.data(), stride, PixelFormat::kBGRA8888);
  bool at_a = true;
  uint64_t written = 0;
  for (auto _ : state) {
    const PixelPoint& p = at_a ? b : a;
    embedded.PointerMove(p.x, p.y);
    for (const PixelRect& r : embedded.Render(pixels.data(), stride, PixelFormat::kBGRA8888)) {
      written += static_cast<uint64_t>(r.width) * static_cast<uint64_t>(r.height);
    }
    at_a = !at_a;
  }
  state.counters["pixels"] =
      static_cast<double>(written) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.SetItemsProcessed(state.iterations());
}
void BM_RenderEmbedded(benchmark::State& state) { RenderEmbedded(state, ColorScheme::kLight); }
BENCHMARK(BM_RenderEmbedded)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same in the dark scheme: its pieces are drawn as the light ones are, so it costs the same.
void BM_RenderEmbeddedDark(benchmark::State& state) { RenderEmbedded(state, ColorScheme::kDark); }
BENCHMARK(BM_RenderEmbeddedDark)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel::bench
