// The --events lines: one event per line, fields split by tabs, so nothing inside a field may
// look like a separator, and every line is valid UTF-8.
#include "host/event_log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "ribbon/zel_ribbon.h"

namespace zel::host {
namespace {

struct EscapeCase {
  const char* name;
  std::string_view text;
  const char* escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

const EscapeCase kEscapeCases[] = {
    {"CrLf", "A\r\nB", "A\\r\\nB"},
    {"LoneCr", "A\rB", "A\\rB"},
    {"LoneLf", "A\nB", "A\\nB"},
    {"Tab", "A\tB", "A\\tB"},
    {"Backslash", "C:\\dir", "C:\\\\dir"},
    // A backslash before an n must not read back as a line feed.
    {"BackslashN", "\\n", "\\\\n"},
    {"InvalidByte",
     "A\xFF"
     "B",
     "A\xEF\xBF\xBD"
     "B"},
    {"CutSequence", "Contrase\xC3", "Contrase\xEF\xBF\xBD"},
    {"ValidUtf8",
     "Contrase\xC3\xB1"
     "a",
     "Contrase\xC3\xB1"
     "a"},
    // No control character reaches the terminal as it is: C0, DEL and C1 become \xHH.
    {"EscSequence", "\x1B]0;owned\x07", "\\x1B]0;owned\\x07"},
    {"Nul", std::string_view("A\0B", 3), "A\\x00B"},
    {"Del", "A\x7F", "A\\x7F"},
    {"C1Csi",
     "A\xC2\x9B"
     "2J",
     "A\\x9B"
     "2J"},
    {"C1Next", "\xC2\x85", "\\x85"},
    {"NoBreakSpaceIsNoControl",
     "A\xC2\xA0"
     "B",
     "A\xC2\xA0"
     "B"},
    // Nor can a caption turn the rest of the line around or start one of its own.
    {"RightToLeftOverride", "A\u202Etxt.exe", "A\\u{202E}txt.exe"},
    {"RightToLeftMark", "A\u200F", "A\\u{200F}"},
    {"LeftToRightIsolate", "\u2066A\u2069", "\\u{2066}A\\u{2069}"},
    {"LineSeparator", "A\u2028ButtonClick\tx", "A\\u{2028}ButtonClick\\tx"},
    {"ParagraphSeparator", "A\u2029", "A\\u{2029}"},
    {"ArabicLetterIsNoControl", "\u0627", "\u0627"},
    {"Plain", "EMPRESA", "EMPRESA"},
    {"Empty", "", ""},
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, EscapesSeparatorsAndReplacesInvalidUtf8) {
  EXPECT_EQ(EscapeEventText(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(Texts, EscapeTest, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventLineTest, NameIdAndCaptionSplitByExactlyTwoTabs) {
  EXPECT_EQ(EventLine("TabClick", "1", "EMPRESA"), "TabClick\t1\tEMPRESA");
  EXPECT_EQ(EventLine("ButtonClick", "a\tb", "x\r\ny"), "ButtonClick\ta\\tb\tx\\r\\ny");
  EXPECT_EQ(EventLine("CatClick", "", ""), "CatClick\t\t");
}

TEST(LogEventsTest, PrintsEachOfTheThreeEventsOnItsOwnLine) {
  ZelRibbon ribbon;
  std::ostringstream out;
  LogEvents(ribbon, out);
  ribbon.TabClick("1", "EMPRESA");
  ribbon.CatClick("c", "Two\r\nLines");
  ribbon.ButtonClick("0", "INGRESO");
  EXPECT_EQ(out.str(),
            "TabClick\t1\tEMPRESA\n"
            "CatClick\tc\tTwo\\r\\nLines\n"
            "ButtonClick\t0\tINGRESO\n");
}

}  // namespace
}  // namespace zel::host
