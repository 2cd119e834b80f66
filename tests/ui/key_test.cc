// Key names as scripts write them, and chords with modifiers.
#include "ui/core/key.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zel::ui {

// Has to stand outside the unnamed namespace: GoogleTest finds PrintTo through the namespace of
// KeyChord, and that lookup does not reach into an unnamed one.
void PrintTo(const KeyChord& c, std::ostream* os) {
  *os << KeyName(c.key) << " with modifiers " << static_cast<int>(c.modifiers);
}

namespace {

TEST(KeyNames, EveryKeyReadsBackFromItsName) {
  // Relies on the enumerators being numbered without gaps from kA to kControl; a key added after
  // kControl would not be visited.
  for (int k = static_cast<int>(Key::kA); k <= static_cast<int>(Key::kControl); ++k) {
    const Key key = static_cast<Key>(k);
    ASSERT_FALSE(KeyName(key).empty()) << k;
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  // The round trip would still succeed if two names were swapped in both directions, so a few
  // fixed pairs are checked as well.
  EXPECT_EQ(KeyName(Key::kF10), "F10");
  EXPECT_EQ(KeyName(Key::kH), "H");
  EXPECT_EQ(KeyChar(Key::k7), '7');
  EXPECT_EQ(KeyOfChar('q'), Key::kQ);
}

struct ChordCase {
  const char* text;
  std::optional<KeyChord> chord;
};
void PrintTo(const ChordCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseKeyChordTest : public testing::TestWithParam<ChordCase> {};

TEST_P(ParseKeyChordTest, Reads) { EXPECT_EQ(ParseKeyChord(GetParam().text), GetParam().chord); }

// The last part is the key and the parts before it are modifiers, so Tab+Shift is refused, while
// Alt alone is a key without modifiers. Letter case does not matter, and an empty part, as in
// "Shift+" or "+A", gives nullopt.
INSTANTIATE_TEST_SUITE_P(Chords, ParseKeyChordTest,
                         testing::ValuesIn(std::vector<ChordCase>{
                             {"Alt", KeyChord{Key::kAlt}},
                             {"h", KeyChord{Key::kH}},
                             {"return", KeyChord{Key::kReturn}},
                             {"Shift+Tab", KeyChord{Key::kTab, KeyModifiers::kShift}},
                             {"Control+Alt+F4",
                              KeyChord{Key::kF4, KeyModifiers::kControl | KeyModifiers::kAlt}},
                             {"F13", std::nullopt},
                             {"Tab+Shift", std::nullopt},
                             {"Shift+", std::nullopt},
                             {"+A", std::nullopt},
                             {"Enter", std::nullopt},
                             {"", std::nullopt},
                         }));

}  // namespace
}  // namespace zel::ui
