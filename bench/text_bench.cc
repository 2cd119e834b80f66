// Caption measurement as auto-sized labels use it: a new caption, and one measured before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ui/model/font.h"
#include "ui/model/text.h"

namespace {

const zel::ui::Font kTabFont{"Verdana", 9.75f, false};

// Every iteration measures a caption never seen before, so the measurement memo misses; the
// digits' glyphs are loaded once during warm-up, as in a running program.
void BM_MeasureCaptionCold(benchmark::State& state) {
  zel::ui::TextMeasurer& measurer = zel::ui::SystemTextMeasurer();
  uint64_t counter = 0;
  std::string caption;
  for (auto _ : state) {
    caption = "Category caption " + std::to_string(counter++);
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
