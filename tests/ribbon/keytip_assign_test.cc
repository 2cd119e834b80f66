// KeyTips handed out for one level: caption letters first, accented letters by their base,
// host keys kept, and two characters only for a crowded level, never ambiguous when typed.
#include "ribbon/keyboard/keytip_assign.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zel {
namespace {

// Checks how a level of captions and optional host keys becomes one key per item, returned in item
// order. The table pins exact keys for small levels, and a crowded level is checked by its
// properties instead. The remaining tests cover the list of host keys that gave way and the two
// predicates for collision and validity.
struct AssignCase {
  const char* name;
  std::vector<KeyTipItem> items;
  std::vector<std::string> keys;
};
void PrintTo(const AssignCase& c, std::ostream* os) { *os << c.name; }

class AssignKeyTipsTest : public testing::TestWithParam<AssignCase> {};

TEST_P(AssignKeyTipsTest, HandsOutTheseKeys) {
  EXPECT_EQ(AssignKeyTips(GetParam().items), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AssignKeyTipsTest,
    testing::ValuesIn(std::vector<AssignCase>{
        {"FirstLetters", {{"Home", ""}, {"Insert", ""}, {"View", ""}}, {"H", "I", "V"}},
        {"LaterLetterOnAClash", {{"Paste", ""}, {"Print", ""}, {"pp", ""}}, {"P", "R", "1"}},
        {"AccentedLettersByTheirBase",
         {{"\xC3\x89"
           "dition",
           ""},
          {"\xC3\xA9t\xC3\xA9", ""}},
         {"E", "T"}},
        {"OtherScriptsSkipped", {{"\xCE\xA9mega", ""}, {"\xE6\x96\x87", ""}}, {"M", "1"}},
        {"CaptionDigitsBeforeOthers", {{"A", ""}, {"A7", ""}}, {"A", "7"}},
        {"HostKeysKeptAndAvoided",
         {{"Home", ""}, {"Help", "h"}, {"Tools", "t2"}},
         {"O", "H", "T2"}},
        {"LaterHostKeysThatCollideTakeADefault",
         {{"Home", "w"}, {"Wide", "wa"}, {"Other", "W"}},
         {"W", "I", "O"}},
        {"NothingToShowForAnEmptyLevel", {}, {}},
    }),
    [](const testing::TestParamInfo<AssignCase>& info) { return std::string(info.param.name); });

// More items than single characters: every key is one or two characters, unique, and no
// single key is the start of a two-character one.
TEST(AssignKeyTipsCrowded, UniqueAndNeverAPrefixOfAnother) {
  std::vector<KeyTipItem> items;
  // Letters and digits give 36 single keys for 91 items. Giving up one as a prefix yields at most
  // 35 + 36 = 71 keys, so at least two must go: 34 + 72 = 106.
  for (int i = 0; i < 91; ++i)
    items.push_back({i % 3 == 0 ? "Save" : "Send " + std::to_string(i), ""});
  const std::vector<std::string> keys = AssignKeyTips(items);
  std::set<std::string> seen;
  // First characters of the one-character and of the two-character keys; they must not overlap, or
  // typing one could both finish a key and begin another.
  std::set<char> singles, prefixes;
  for (const std::string& k : keys) {
    ASSERT_TRUE(k.size() == 1 || k.size() == 2) << "'" << k << "'";
    EXPECT_TRUE(seen.insert(k).second) << k << " twice";
    (k.size() == 1 ? singles : prefixes).insert(k[0]);
  }
  for (char p : prefixes) EXPECT_FALSE(singles.count(p)) << p << " is a key and a prefix";
  EXPECT_EQ(AssignKeyTips(items), keys) << "the same content gets the same keys";
}

TEST(AssignKeyTipsFallBack, NamesTheItemsWhoseHostKeysGaveWay) {
  std::vector<size_t> fell_back;
  // QA is taken first, so Q, which begins it, gives way at index 1. QB differs from QA in its
  // second character and stays; "qa" equals QA apart from case and gives way at index 3.
  AssignKeyTips({{"A", "QA"}, {"B", "Q"}, {"C", "QB"}, {"D", "qa"}, {"E", "R"}}, &fell_back);
  EXPECT_EQ(fell_back, (std::vector<size_t>{1, 3}));
}

TEST(KeyTipCollision, EqualOrBegunByTheOtherInAnyCase) {
  // Only the first pair names its type; the braced ones after it take the same.
  for (auto [a, b] : {std::pair{"Q", "Q"}, {"q", "Q"}, {"W", "WA"}, {"wa", "W"}}) {
    EXPECT_TRUE(KeyTipsCollide(a, b)) << a << " " << b;
  }
  // Sharing a first character is no collision when the second differs, nor is A at the end of BA.
  // An empty key collides with nothing, though it begins every string.
  for (auto [a, b] : {std::pair{"Q", "R"}, {"WA", "WB"}, {"A", "BA"}, {"", "A"}}) {
    EXPECT_FALSE(KeyTipsCollide(a, b)) << a << " " << b;
  }
}

TEST(KeyTipValidity, OneOrTwoLettersOrDigits) {
  for (const char* good : {"A", "z", "7", "B2"}) EXPECT_TRUE(IsKeyTip(good)) << good;
  // The last one is É in UTF-8: two bytes, so its length would pass, but neither byte is an ASCII
  // letter or digit.
  for (const char* bad : {"", "ABC", "!", "A ", "\xC3\x89"}) EXPECT_FALSE(IsKeyTip(bad)) << bad;
}

}  // namespace
}  // namespace zel
