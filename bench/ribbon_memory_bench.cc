// What each further ribbon of an application costs in memory: N embedded ribbons 640 design
// pixels wide, themed, built and rendered once, at scale 1 and 4. It measures rather than
// times: the counters are the growth of the resident set and of the heap per ribbon, which
// show whether the skins' pictures are shared or decoded again for every ribbon.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "zelribbon/embedded_ribbon.h"

namespace zel::bench {
namespace {

// As many as a host would plausibly embed: 200 light ribbons, or 50 dense ones (each of those
// holds a frame of 4.75 MB of its own).
int RibbonsAt(double scale) { return scale > 1 ? 50 : 200; }
constexpr int kDesignWidth = 640;

// The resident set as the kernel reports it, in kB.
double ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      int64_t kb = 0;
      status >> kb;
      return static_cast<double>(kb) * 1024;
    }
  }
  return 0;
}

// Small blocks and the large ones malloc maps on their own.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

std::unique_ptr<EmbeddedRibbon> ShownRibbon(double scale, std::vector<uint8_t>& pixels) {
  auto embedded = std::make_unique<EmbeddedRibbon>(static_cast<int>(kDesignWidth * scale), scale);
  embedded->Ribbon().SetTheme(0);
  embedded->Ribbon().Refresh();
  const int stride = embedded->PixelWidth() * 4;
  pixels.resize(static_cast<size_t>(stride) * static_cast<size_t>(embedded->PixelHeight()));
  embedded->Render(pixels.data(), stride, PixelFormat::kBGRA8888);
  return embedded;
}

// The first ribbon pays for what every ribbon shares (fonts, caches); the counters are what
// each one after it adds.
void BM_RibbonMemory(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0));
  const int count = RibbonsAt(scale);
  std::vector<uint8_t> pixels;
  double rss = 0;
  double heap = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<EmbeddedRibbon>> ribbons;
    ribbons.push_back(ShownRibbon(scale, pixels));
    malloc_trim(0);
    const double rss_before = ResidentBytes();
    const double heap_before = HeapBytes();
    for (int i = 1; i < count; ++i) ribbons.push_back(ShownRibbon(scale, pixels));
    rss = ResidentBytes() - rss_before;
    heap = HeapBytes() - heap_before;
  }
  constexpr double kMiB = 1 << 20;
  state.counters["rss_MiB_per_ribbon"] = rss / (count - 1) / kMiB;
  state.counters["heap_MiB_per_ribbon"] = heap / (count - 1) / kMiB;
  state.counters["ribbons"] = count;
}
BENCHMARK(BM_RibbonMemory)->ArgName("scale")->Arg(1)->Arg(4)->Iterations(1);

}  // namespace
}  // namespace zel::bench
