// Caption measurement as auto-sized labels use it: a new caption in Latin, Arabic or CJK
// script, and one measured before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ui/render/framebuffer.h"
#include "ui/render/painter.h"
#include "ui/text/font.h"
#include "ui/text/text.h"
#include "ui/text/text_shaper.h"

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

// Supplementary-plane characters only: four bytes each.
void AppendUtf8(std::string& out, char32_t cp) {
  out += static_cast<char>(0xF0 | (cp >> 18));
  out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (cp & 0x3F));
}

// Hostile captions: far longer than the memo keeps, so every measurement shapes them again.
// One base letter under a long run of combining acutes.
std::string MarksOnOneBase(int64_t marks) {
  std::string caption = "e";
  for (int64_t i = 0; i < marks; ++i) caption += "\u0301";
  return caption;
}

// Every character of both supplementary private-use planes once, which no installed face has.
std::string DistinctPrivateUse() {
  std::string caption;
  for (char32_t cp = 0xF0000; cp <= 0x10FFFD; ++cp) {
    if ((cp & 0xFFFE) != 0xFFFE) AppendUtf8(caption, cp);
  }
  return caption;
}

// Everything at once: words in several scripts, mark runs and private use, `bytes` long.
std::string Mixed(size_t bytes) {
  const std::string pieces[] = {"Paste ", "\u0645\u0631\u062D\u0628\u0627 ", "\u6587\u4EF6 ",
                                "\u0E20\u0E32\u0E29\u0E32 ", MarksOnOneBase(40) + " "};
  std::string caption;
  for (char32_t cp = 0xF0000; caption.size() < bytes; ++cp) {
    caption += pieces[cp % 5];
    AppendUtf8(caption, cp);
  }
  return caption;
}

void MeasureEach(benchmark::State& state, const std::string& caption) {
  zel::ui::TextMeasurer& measurer = zel::ui::SystemTextMeasurer();
  for (auto _ : state) benchmark::DoNotOptimize(measurer.Measure(kTabFont, caption));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * caption.size()));
}

void BM_MeasureMarksOnOneBase(benchmark::State& state) {
  MeasureEach(state, MarksOnOneBase(state.range(0)));
}
BENCHMARK(BM_MeasureMarksOnOneBase)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(500'000)
    ->Unit(benchmark::kMillisecond);

void BM_MeasureDistinctPrivateUse(benchmark::State& state) {
  MeasureEach(state, DistinctPrivateUse());
}
BENCHMARK(BM_MeasureDistinctPrivateUse)->Unit(benchmark::kMillisecond);

void BM_MeasureMixed(benchmark::State& state) {
  MeasureEach(state, Mixed(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_MeasureMixed)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// A megabyte of one emoji sequence joined without end: the colour face's ligatures are tried
// at every character.
void BM_MeasureEmojiSequenceMegabyte(benchmark::State& state) {
  std::string caption;
  while (caption.size() < (1 << 20)) caption += "\U0001F468\u200D\U0001F469\u200D";
  MeasureEach(state, caption);
}
BENCHMARK(BM_MeasureEmojiSequenceMegabyte)->Unit(benchmark::kMillisecond);

// Shaped and drawn into a tooltip-sized frame, as a label paints its caption.
void BM_DrawMixedMegabyte(benchmark::State& state) {
  const std::string caption = Mixed(1 << 20);
  zel::ui::Framebuffer frame(400, 40);
  zel::ui::Painter painter(frame);
  for (auto _ : state) {
    const auto shaped = zel::ui::ShapeText(kTabFont, caption);
    painter.DrawTextLine(shaped->lines.front(), 0, 20, 0xFF000000u);
    benchmark::DoNotOptimize(frame.Pixels().data());
  }
}
BENCHMARK(BM_DrawMixedMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
