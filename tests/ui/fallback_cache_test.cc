// The memory of fallback answers: asked once per font and codepoint, misses too, and never
// holding more than its capacity, the least recently used answer going first.
#include "ui/text/fallback_cache.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ui/text/font.h"
#include "ui/text/font_face.h"

namespace zel::ui {
namespace {

const Font kCaptionFont{"Verdana", 9.75f, false};

struct CacheCase {
  const char* name;
  size_t capacity;
  std::vector<char32_t> asked;  // even codepoints have a face, odd ones none
  int questions;                // how many reached the slow question
  size_t size;
};

void PrintTo(const CacheCase& c, std::ostream* os) { *os << c.name; }

std::vector<char32_t> Count(char32_t n) {
  std::vector<char32_t> all;
  for (char32_t cp = 0; cp < n; ++cp) all.push_back(cp);
  return all;
}

class FallbackCacheTest : public testing::TestWithParam<CacheCase> {};

TEST_P(FallbackCacheTest, AsksOnceAndStaysBounded) {
  FontFace* face = &FontFace::For(kCaptionFont);
  int questions = 0;
  FallbackCache cache(GetParam().capacity, [&](const Font&, char32_t cp) -> FontFace* {
    ++questions;
    return cp % 2 == 0 ? face : nullptr;
  });
  for (char32_t cp : GetParam().asked) {
    EXPECT_EQ(cache.For(kCaptionFont, cp), cp % 2 == 0 ? face : nullptr)
        << "U+" << std::hex << static_cast<uint32_t>(cp);
  }
  EXPECT_EQ(questions, GetParam().questions);
  EXPECT_EQ(cache.Size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FallbackCacheTest,
    testing::ValuesIn(std::vector<CacheCase>{
        {"EachCodepointAskedOnce", 8, {2, 4, 2, 4, 2}, 2, 2},
        {"MissesAreRemembered", 8, {3, 3, 3}, 1, 1},
        {"NeverMoreThanTheCapacity", 4, Count(100'000), 100'000, 4},
        // 2, 4 and 6 fill it; 2 is used again, so 8 pushes out 4, and 4 pushes out 6.
        {"TheLeastRecentlyUsedGoesFirst", 3, {2, 4, 6, 2, 8, 2, 4, 2, 8}, 5, 3},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FallbackCacheFontTest, EachFontHasItsOwnAnswers) {
  int questions = 0;
  FallbackCache cache(8, [&](const Font&, char32_t) -> FontFace* {
    ++questions;
    return nullptr;
  });
  cache.For(kCaptionFont, 0xE000);
  cache.For({"Verdana", 9.75f, true}, 0xE000);
  cache.For({"Verdana", 12, false}, 0xE000);
  cache.For({"Tahoma", 9.75f, false}, 0xE000);
  cache.For(kCaptionFont, 0xE000);
  EXPECT_EQ(questions, 4);
}

}  // namespace
}  // namespace zel::ui
