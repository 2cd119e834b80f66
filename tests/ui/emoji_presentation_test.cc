// Which characters take emoji presentation, at the edges of the ranges where a slip of one
// would send a character to the wrong face.
#include "ui/text/emoji_presentation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace zel::ui {
namespace {

// Looks up single code points with IsEmojiPresentation and compares the answer with the table.
// Many rows come in pairs across a range boundary, such as U+2319 and U+231A or U+1F64F and
// U+1F650, so a bound that is off by one fails by name.
struct PresentationCase {
  char32_t cp;
  bool emoji;
};

void PrintTo(const PresentationCase& c, std::ostream* os) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c.cp));
  *os << name;
}

class EmojiPresentationTest : public testing::TestWithParam<PresentationCase> {};

TEST_P(EmojiPresentationTest, IsTheUnicodeProperty) {
  EXPECT_EQ(IsEmojiPresentation(GetParam().cp), GetParam().emoji);
}

// Test names may hold only letters, digits and underscores, so substr(2) cuts the "U+" that
// PrintTo writes: U+231A becomes the name 231A. PrintTo therefore has to keep that two-character
// prefix.
INSTANTIATE_TEST_SUITE_P(
    Characters, EmojiPresentationTest,
    testing::Values(PresentationCase{U'A', false}, PresentationCase{0x2319, false},
                    PresentationCase{0x231A, true}, PresentationCase{0x231B, true},
                    PresentationCase{0x231C, false}, PresentationCase{0x263A, false},
                    PresentationCase{0x2614, true}, PresentationCase{0x2764, false},
                    PresentationCase{0x1F3FD, true}, PresentationCase{0x1F5FA, false},
                    PresentationCase{0x1F600, true}, PresentationCase{0x1F64F, true},
                    PresentationCase{0x1F650, false}, PresentationCase{0x1FAF8, true},
                    PresentationCase{0x1FAF9, false}),
    [](const auto& info) { return testing::PrintToString(info.param).substr(2); });

}  // namespace
}  // namespace zel::ui
