// The text a caption line hands to HarfBuzz: at most 30 combining marks in a row, the rest
// dropped; everything else as decoded, controls aside.
#include "ui/text/shaping_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zel::ui {
namespace {

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::u32string Repeat(std::u32string_view piece, int times) {
  std::u32string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

const std::string kAcute = "\u0301";  // class 230
const std::u32string kAcute32 = U"\u0301";

struct StreamSafeCase {
  const char* name;
  std::string line;
  std::u32string shaped;
};

void PrintTo(const StreamSafeCase& c, std::ostream* os) { *os << c.name; }

class StreamSafeTest : public testing::TestWithParam<StreamSafeCase> {};

TEST_P(StreamSafeTest, KeepsAtMostThirtyMarksAfterEachBase) {
  EXPECT_EQ(ShapingText(GetParam().line), GetParam().shaped);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StreamSafeTest,
    testing::ValuesIn(std::vector<StreamSafeCase>{
        {"NoMarks", "Abc", U"Abc"},
        {"ThirtyMarksKept", "e" + Repeat(kAcute, 30), U"e" + Repeat(kAcute32, 30)},
        {"ThirtyOneBecomeThirty", "e" + Repeat(kAcute, 31), U"e" + Repeat(kAcute32, 30)},
        {"TwoBasesWithFortyEach", "e" + Repeat(kAcute, 40) + "a" + Repeat(kAcute, 40),
         U"e" + Repeat(kAcute32, 30) + U"a" + Repeat(kAcute32, 30)},
        {"MarksAtTheStartWithNoBase", Repeat(kAcute, 40), Repeat(kAcute32, 30)},
        {"MillionMarksOnOneBase", "e" + Repeat(kAcute, 1'000'000), U"e" + Repeat(kAcute32, 30)},
        // A dropped control does not end the row it stood in: HarfBuzz sees the marks together.
        {"ControlInsideTheRow", "e" + Repeat(kAcute, 20) + "\x01" + Repeat(kAcute, 20),
         U"e" + Repeat(kAcute32, 30)},
        {"SpaceEndsTheRow", "e" + Repeat(kAcute, 30) + " " + Repeat(kAcute, 30),
         U"e" + Repeat(kAcute32, 30) + U" " + Repeat(kAcute32, 30)},
        // Joiners stay, and neither count nor end the row.
        {"JoinersStayAndMarksBetweenThemCount", "e" + Repeat("\u200C" + kAcute, 40),
         U"e" + Repeat(U"\u200C\u0301", 30) + Repeat(U"\u200C", 10)},
        // Class zero, but a mark all the same.
        {"ThaiVowelSignsOfClassZeroCount", "\u0E01" + Repeat("\u0E31", 40),
         U"\u0E01" + Repeat(U"\u0E31", 30)},
        {"HangulUnchanged", "\uD55C\uAD6D\uC5B4 \u1112\u1161\u11AB",
         U"\uD55C\uAD6D\uC5B4 \u1112\u1161\u11AB"},
        {"ThaiUnchanged", "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22 \u0E01\u0E31\u0E48\u0E07",
         U"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22 \u0E01\u0E31\u0E48\u0E07"},
        {"ArabicWithVowelsUnchanged", "\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627",
         U"\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627"},
        {"HebrewWithPointsUnchanged", "\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD",
         U"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"},
        // A bad byte reads as U+FFFD, a base like any other.
        {"InvalidUtf8", "\xFF" + Repeat(kAcute, 40) + "e\xCC",
         U"\uFFFD" + Repeat(kAcute32, 30) + U"e\uFFFD"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::ui
