// What the shaper makes of captions in other scripts, read from its glyphs rather than from
// pixels: ligatures, joining, display order, clusters, fallback faces and kerning.
#include "ui/text/text_shaper.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/platform/test_calls.h"
#include "ui/text/face_chooser.h"
#include "ui/text/font.h"
#include "ui/text/font_face.h"
#include "ui/text/text.h"

namespace zel::ui {
namespace {

const Font kCaptionFont{"Verdana", 9.75f, false};

const ShapedLine& OnlyLine(const std::shared_ptr<const ShapedText>& text) {
  EXPECT_EQ(text->lines.size(), 1u);
  return text->lines.front();
}

std::vector<uint32_t> DisplayedClusters(std::string_view caption) {
  std::vector<uint32_t> clusters;
  for (const ShapedGlyph& g : OnlyLine(ShapeText(kCaptionFont, caption)).glyphs) {
    clusters.push_back(g.cluster);
  }
  return clusters;
}

// Each glyph names the character its cluster starts at; listed left to right as displayed.
struct ClusterCase {
  const char* name;
  std::string caption;
  std::vector<uint32_t> clusters;
};

void PrintTo(const ClusterCase& c, std::ostream* os) { *os << c.name; }

class DisplayOrderTest : public testing::TestWithParam<ClusterCase> {};

TEST_P(DisplayOrderTest, GlyphsComeInDisplayOrderWithTheirClusters) {
  EXPECT_EQ(DisplayedClusters(GetParam().caption), GetParam().clusters);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, DisplayOrderTest,
    testing::ValuesIn(std::vector<ClusterCase>{
        {"LatinStaysInOrder", "Abc", {0, 1, 2}},
        {"LamAlefIsOneLigature", "\u0644\u0627", {0}},
        {"HebrewReadsRightToLeft", "\u05E7\u05D5\u05D1\u05E5", {3, 2, 1, 0}},
        // The first strong letter decides the paragraph: Latin first keeps Latin on the left.
        {"HebrewInsideLatin", "Ab \u05D0\u05D1", {0, 1, 2, 4, 3}},
        // Hebrew first: the paragraph runs right to left, so the Latin word moves left.
        {"LatinInsideHebrew", "\u05D0\u05D1 Ab", {3, 4, 2, 1, 0}},
        {"DigitsStayLeftToRightInHebrew", "\u05D0 12", {2, 3, 1, 0}},
        {"CombiningAcuteJoinsItsBase", "e\u0301", {0}},
        {"ControlsAreDropped",
         "A\x01"
         "B\x7F"
         "C\xC2\x85",
         {0, 1, 2}},
        {"LoneLineFeedIsDropped", "A\nB", {0, 1}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArabicTest, LettersTakeTheirJoinedForms) {
  const std::u32string word = U"\u0645\u0631\u062D\u0628\u0627";  // marhaba
  const std::string utf8 = "\u0645\u0631\u062D\u0628\u0627";
  const ShapedLine& joined = OnlyLine(ShapeText(kCaptionFont, utf8));
  ASSERT_EQ(joined.glyphs.size(), word.size());
  std::string letter;
  for (const ShapedGlyph& g : joined.glyphs) {
    // The same letter shaped alone takes its isolated form.
    const std::string alone = SanitizeUtf8(utf8.substr(2 * g.cluster, 2));
    const ShapedLine& isolated = OnlyLine(ShapeText(kCaptionFont, alone));
    ASSERT_EQ(isolated.glyphs.size(), 1u);
    EXPECT_NE(g.index, isolated.glyphs[0].index) << "letter " << g.cluster << " did not join";
  }
}

// Scripts the caption face lacks come from a face that has them, drawn with real glyphs.
struct FallbackCase {
  const char* name;
  std::string caption;
  bool color;  // drawn from colour bitmaps
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class FallbackTest : public testing::TestWithParam<FallbackCase> {};

// Wine's font collection leaves out the host's colour emoji face (bitmaps only, no outlines),
// which Windows has.
constexpr char kNoColourEmojiOnWine[] = "Wine's DirectWrite has no colour emoji face";

TEST_P(FallbackTest, DrawsFromAnotherFaceWithoutMissingGlyphs) {
  if (GetParam().color && test_platform::RunningUnderWine()) GTEST_SKIP() << kNoColourEmojiOnWine;
  const std::shared_ptr<const ShapedText> text = ShapeText(kCaptionFont, GetParam().caption);
  FontFace& design = FontFace::For(kCaptionFont);
  ASSERT_EQ(text->faces.size(), 1u);
  FontFace* face = text->faces[0];
  EXPECT_NE(face->FilePath(), design.FilePath());
  ASSERT_FALSE(OnlyLine(text).glyphs.empty());
  for (const ShapedGlyph& g : OnlyLine(text).glyphs) {
    EXPECT_EQ(g.face, face);
    EXPECT_NE(g.index, 0u) << "missing glyph at cluster " << g.cluster;
    EXPECT_EQ(!g.face->GlyphAt(g.index).color.empty(), GetParam().color);
  }
  EXPECT_GT(OnlyLine(text).width_px, 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FallbackTest,
                         testing::ValuesIn(std::vector<FallbackCase>{
                             {"Chinese", "\u6587\u4EF6", false},
                             {"Thai", "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22", false},
                             {"ThumbsUpWithSkinTone", "\U0001F44D\U0001F3FD", true},
                             // The caption face has a black and white glyph for it.
                             {"GrinningFace", "\U0001F600", true},
                             {"Watch", "\u231A", true},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FallbackTest, EmojiZwjSequenceIsOneGlyph) {
  if (test_platform::RunningUnderWine()) GTEST_SKIP() << kNoColourEmojiOnWine;
  const ShapedLine& line =
      OnlyLine(ShapeText(kCaptionFont, "\U0001F468\u200D\U0001F469\u200D\U0001F467"));
  ASSERT_EQ(line.glyphs.size(), 1u);
  EXPECT_FALSE(line.glyphs[0].face->GlyphAt(line.glyphs[0].index).color.empty());
}

// A character shown as text by default keeps the caption face's glyph.
TEST(FallbackTest, TextPresentationStaysWithTheCaptionFace) {
  const std::shared_ptr<const ShapedText> text = ShapeText(kCaptionFont, "\u263A");
  ASSERT_EQ(text->faces.size(), 1u);
  EXPECT_EQ(text->faces[0], &FontFace::For(kCaptionFont));
}

TEST(FallbackTest, TheCaptionFaceComesFirst) {
  const std::shared_ptr<const ShapedText> text = ShapeText(kCaptionFont, "Abrir \u6587\u4EF6");
  ASSERT_EQ(text->faces.size(), 2u);
  EXPECT_EQ(text->faces[0], &FontFace::For(kCaptionFont));
  EXPECT_EQ(text->glyph_count, 8u);
}

// A character of the supplementary private-use planes, which no installed face has.
std::string PrivateUse(char32_t cp) {
  return {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
          static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
}

// Past the characters a caption may ask fallback about, the rest still come from the faces
// found before, and characters no face has show as the caption face's missing-glyph box.
TEST(FallbackTest, CharactersPastTheQuestionsComeFromFacesFoundBefore) {
  std::string caption = "\u6587 ";
  for (char32_t cp = 0xF0000; cp < 0xF0000 + 2 * kMaxFallbackQuestions; ++cp) {
    caption += PrivateUse(cp) + " ";
  }
  caption += "\u4EF6";
  const std::shared_ptr<const ShapedText> text = ShapeText(kCaptionFont, caption);
  const ShapedLine& line = OnlyLine(text);
  FontFace& design = FontFace::For(kCaptionFont);
  ASSERT_EQ(line.glyphs.size(), 4 * kMaxFallbackQuestions + 3);
  EXPECT_NE(line.glyphs.front().face, &design);
  EXPECT_EQ(line.glyphs.back().face, line.glyphs.front().face);
  EXPECT_NE(line.glyphs.back().index, 0u);
  EXPECT_EQ(line.glyphs[2].face, &design);
  EXPECT_EQ(line.glyphs[2].index, 0u);
}

// Marks past thirty in a row are dropped before shaping: a base under a million of them is
// drawn and measured as under thirty.
TEST(StreamSafeShapingTest, AMillionMarksShapeAsThirty) {
  std::string thirty = "e", million = "e";
  for (int i = 0; i < 30; ++i) thirty += "\u0301";
  for (int i = 0; i < 1'000'000; ++i) million += "\u0301";
  const std::shared_ptr<const ShapedText> few_text = ShapeText(kCaptionFont, thirty);
  const std::shared_ptr<const ShapedText> many_text = ShapeText(kCaptionFont, million);
  const ShapedLine& few = OnlyLine(few_text);
  const ShapedLine& many = OnlyLine(many_text);
  ASSERT_EQ(many.glyphs.size(), few.glyphs.size());
  EXPECT_EQ(many.width_px, few.width_px);
  for (size_t i = 0; i < few.glyphs.size(); ++i) {
    EXPECT_EQ(many.glyphs[i].index, few.glyphs[i].index);
    EXPECT_EQ(many.glyphs[i].x_64, few.glyphs[i].x_64);
    EXPECT_EQ(many.glyphs[i].y_64, few.glyphs[i].y_64);
  }
  EXPECT_EQ(SystemTextMeasurer().Measure(kCaptionFont, million).width,
            SystemTextMeasurer().Measure(kCaptionFont, thirty).width);
}

TEST(KerningTest, AvPairsAreNarrowerThanTheirAdvances) {
  FontFace& face = FontFace::For(kCaptionFont);
  const int unkerned_64 = 2 * face.Glyph(U'A').advance_64 + 2 * face.Glyph(U'V').advance_64;
  EXPECT_LT(OnlyLine(ShapeText(kCaptionFont, "AVAV")).width_px, (unkerned_64 + 32) >> 6);
}

TEST(ShapeCacheTest, SameFontAndTextShareOneResult) {
  const auto first = ShapeText(kCaptionFont, "Tabela din\u00E2mica");
  EXPECT_EQ(ShapeText(kCaptionFont, "Tabela din\u00E2mica"), first);
  EXPECT_NE(ShapeText(Font{"Verdana", 9.75f, true}, "Tabela din\u00E2mica"), first);
}

}  // namespace
}  // namespace zel::ui
