// The --events lines: one event per line, fields split by tabs, so nothing inside a field may
// look like a separator, and every line is valid UTF-8.
#include "host/event_log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ribbon/zel_ribbon.h"

namespace zel::host {
namespace {

struct EscapeCase {
  const char* name;
  const char* text;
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
