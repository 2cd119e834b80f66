// Caption measurement as auto-sized labels use it: a new caption in Latin, Arabic or CJK
// script, and one measured before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ui/text/font.h"
#include "ui/text/text.h"

namespace {

const zel::ui::Font kTabFont{"Verdana", 9.75f, false};

// A caption in one script: a fixed stem and a counter written in that script's own digits,
// about 20 characters in all, so that every caption is new and stays in one script.
struct Script {
  const char* stem;
  const char* digits[10];  // UTF-8, 0 to 9
};

const Script kLatin{"Category caption ", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}};
const Script kArabic{
    "\u0645\u062C\u0645\u0648\u0639\u0629 \u0627\u0644\u0623\u0632\u0631\u0627\u0631 ",
    {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664", "\u0665", "\u0666", "\u0667", "\u0668",
     "\u0669"}};
const Script kCjk{"\u526A\u8D34\u677F\u4E0E\u5B57\u4F53\u683C\u5F0F\u5206\u7EC4\u6309\u94AE",
                  {"\u3007", "\u4E00", "\u4E8C", "\u4E09", "\u56DB", "\u4E94", "\u516D", "\u4E03",
                   "\u516B", "\u4E5D"}};

std::string Numbered(const Script& script, uint64_t n) {
  std::string digits;
  do {
    digits.insert(0, script.digits[n % 10]);
    n /= 10;
  } while (n > 0);
  return script.stem + digits;
}

// Every iteration measures a caption never seen before, so the measurement memo misses; the
// digits' glyphs are loaded once during warm-up, as in a running program.
void BM_MeasureCaptionCold(benchmark::State& state, const Script& script) {
  zel::ui::TextMeasurer& measurer = zel::ui::SystemTextMeasurer();
  uint64_t counter = 0;
  std::string caption;
  for (auto _ : state) {
    caption = Numbered(script, counter++);
    benchmark::DoNotOptimize(measurer.Measure(kTabFont, caption));
  }
}
BENCHMARK_CAPTURE(BM_MeasureCaptionCold, Latin, kLatin);
BENCHMARK_CAPTURE(BM_MeasureCaptionCold, Arabic, kArabic);
BENCHMARK_CAPTURE(BM_MeasureCaptionCold, CJK, kCjk);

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
