// An echo of outside text can neither drive a terminal nor forge a line: every control is
// written \u{XXXX}, and for a field of a line the bidirectional controls and separators too,
// while ordinary text passes byte for byte.
#include "ui/data/echo_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace zel::ui {
namespace {

struct EchoCase {
  const char* name;
  std::string_view text;
  std::string controls;  // EchoEscapes::kControls
  std::string layout;    // EchoEscapes::kControlsAndLayout
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class EchoTextTest : public ::testing::TestWithParam<EchoCase> {};

TEST_P(EchoTextTest, EscapesWhatCouldSpoof) {
  const EchoCase& c = GetParam();
  EXPECT_EQ(EscapeForEcho(c.text), c.controls);
  // The first call relies on the default argument, so the two expectations also pin down which
  // mode a caller gets without asking.
  EXPECT_EQ(EscapeForEcho(c.text, EchoEscapes::kControlsAndLayout), c.layout);
}

// A hex escape in a literal takes every hex digit that follows, so "\x9B" and "2J" are separate
// pieces. The Nul row gives its length, 3, because a view built from the pointer alone would stop
// at the zero. NeighboursAreNoControls holds the code points just outside the escaped ranges:
// U+2027 before U+2028, U+202F after U+202E, U+2065 before U+2066 and U+206A after U+2069.
INSTANTIATE_TEST_SUITE_P(
    Texts, EchoTextTest,
    ::testing::Values(
        EchoCase{"Plain", "icons/leaf@2x.png", "icons/leaf@2x.png", "icons/leaf@2x.png"},
        EchoCase{"Accented",
                 "Contrase\xC3\xB1"
                 "a",
                 "Contrase\xC3\xB1"
                 "a",
                 "Contrase\xC3\xB1"
                 "a"},
        EchoCase{"Backslash", "C:\\dir", "C:\\dir", "C:\\dir"},
        EchoCase{"TitleSequence", "\x1B]0;owned\x07", "\\u{001B}]0;owned\\u{0007}",
                 "\\u{001B}]0;owned\\u{0007}"},
        EchoCase{"ForgedLine", "x.png\rribbon-view: ok\n", "x.png\\u{000D}ribbon-view: ok\\u{000A}",
                 "x.png\\u{000D}ribbon-view: ok\\u{000A}"},
        EchoCase{"Tab", "a\tb", "a\\u{0009}b", "a\\u{0009}b"},
        EchoCase{"Nul", std::string_view("a\0b", 3), "a\\u{0000}b", "a\\u{0000}b"},
        EchoCase{"Del", "a\x7F", "a\\u{007F}", "a\\u{007F}"},
        EchoCase{"C1Csi",
                 "a\xC2\x9B"
                 "2J",
                 "a\\u{009B}2J", "a\\u{009B}2J"},
        EchoCase{"NoBreakSpaceIsNoControl", "a\xC2\xA0", "a\xC2\xA0", "a\xC2\xA0"},
        EchoCase{"InvalidByte", "a\xFF", "a\xEF\xBF\xBD", "a\xEF\xBF\xBD"},
        EchoCase{"RightToLeftOverride", "a\u202Egnp.exe", "a\u202Egnp.exe", "a\\u{202E}gnp.exe"},
        EchoCase{"Marks", "\u200E\u200F", "\u200E\u200F", "\\u{200E}\\u{200F}"},
        EchoCase{"Embeddings", "\u202A\u202D", "\u202A\u202D", "\\u{202A}\\u{202D}"},
        EchoCase{"Isolates", "\u2066\u2069", "\u2066\u2069", "\\u{2066}\\u{2069}"},
        EchoCase{"Separators", "\u2028\u2029", "\u2028\u2029", "\\u{2028}\\u{2029}"},
        EchoCase{"NeighboursAreNoControls", "\u2027\u202F\u2065\u206A", "\u2027\u202F\u2065\u206A",
                 "\u2027\u202F\u2065\u206A"},
        EchoCase{"Empty", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::ui
