// Caption measurement as auto-sized labels use it: a new caption, and one measured before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ui/model/font.h"
#include "ui/model/text.h"

namespace {

const zel::ui::Font kTabFont{"Verdana", 9.75f, false};

// Every iteration measures a 20-character Latin caption not seen since the caches last started
// afresh, so measurement and shaping both miss; the letters' glyphs are loaded once during
// warm-up, as in a running program.
void BM_MeasureCaptionCold(benchmark::State& state) {
  zel::ui::TextMeasurer& measurer = zel::ui::SystemTextMeasurer();
  uint32_t counter = 0;
  std::string caption = "Category caption xxx";
  for (auto _ : state) {
    // 26^3 endings: far more than the caches hold, so an ending comes back only after they
    // have been emptied.
    const uint32_t n = counter++ % (26 * 26 * 26);
    caption[17] = static_cast<char>('a' + n / 676);
    caption[18] = static_cast<char>('a' + n / 26 % 26);
    caption[19] = static_cast<char>('a' + n % 26);
    benchmark::DoNotOptimize(measurer.Measure(kTabFont, caption));
  }
}
BENCHMARK(BM_MeasureCaptionCold);

void BM_MeasureCaptionCached(benchmark::State& state) {
  zel::ui::TextMeasurer& measurer = zel::ui::SystemTextMeasurer();
  const std::string caption = "Category caption";
  measurer.Measure(kTabFont, caption);
  for (auto _ : state) {
    benchmark::DoNotOptimize(measurer.Measure(kTabFont, caption));
  }
}
BENCHMARK(BM_MeasureCaptionCached);

}  // namespace
