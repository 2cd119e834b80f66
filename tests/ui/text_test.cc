/*
 * Checks how caption text is split into lines, decoded from UTF-8 and measured. The splitting and
 * decoding tests run over tables of inputs with exact results, while the measuring tests share a
 * fixture whose font is passed to the system measurer on each call. Captions are compared with one
 * another, with the line height of the matching font face, or with the face's count of glyph
 * loads. That count is read before and after a measurement, so the order of measurements within
 * those tests matters.
 */
#include "ui/text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/text/font.h"
#include "ui/text/font_face.h"

namespace zel::ui {
namespace {

struct SplitCase {
  const char* name;
  std::string_view text;
  std::vector<std::string_view> lines;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name in a
// failure, rather than dumping its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

// Only the pair CR LF ends a line. A CR or LF on its own, or the two in reverse order, stays in
// the line as an ordinary character.
TEST_P(SplitLinesTest, SplitsOnlyOnCrLf) {
  EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

// The number of lines is one more than the number of CR LF pairs, so empty text still gives one
// empty line and a trailing pair opens an empty last one. "A\r\n\r\nB" has two pairs and gives
// three lines. In "A\r\r\nB" the first CR has no LF right after it and stays at the end of "A\r".
INSTANTIATE_TEST_SUITE_P(Captions, SplitLinesTest,
                         testing::ValuesIn(std::vector<SplitCase>{
                             {"Empty", "", {""}},
                             {"OneLine", "Novo", {"Novo"}},
                             {"CrLf", "Abrir\r\nArquivo", {"Abrir", "Arquivo"}},
                             {"LoneLf", "A\nB", {"A\nB"}},
                             {"LoneCr", "A\rB", {"A\rB"}},
                             {"LfCr", "A\n\rB", {"A\n\rB"}},
                             {"CrBeforeCrLf", "A\r\r\nB", {"A\r", "B"}},
                             {"TrailingCrLf", "A\r\n", {"A", ""}},
                             {"OnlyCrLf", "\r\n", {"", ""}},
                             {"EmptyMiddleLine", "A\r\n\r\nB", {"A", "", "B"}},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// The replacement character, which stands in the decoded text for each malformed stretch of bytes.
constexpr char32_t kBad = 0xFFFD;

struct Utf8Case {
  const char* name;
  std::string_view bytes;
  std::u32string decoded;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesStrictlyAndSanitizesToValidText) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
  const std::string clean = SanitizeUtf8(c.bytes);
  // Sanitizing writes real replacement characters where the input was malformed, so decoding the
  // result must give the same code points as decoding the raw bytes.
  EXPECT_EQ(DecodeUtf8(clean), c.decoded);
  // Without a replacement character in the result the input was well formed, and then sanitizing
  // must return it byte for byte. For E2 82 5A the result is a replacement and Z, so the bytes
  // rightly differ and the check is skipped.
  if (c.decoded.find(kBad) == std::u32string::npos) {
    EXPECT_EQ(clean, c.bytes);
  }
}

// A cut-off sequence counts as one error as far as its bytes were still possible: E2 82 before Z
// gives one replacement. A byte that can't follow its lead starts a new error, so E0 80 AF gives
// three. The embedded NUL case passes its length explicitly, because a plain literal would end at
// the NUL.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Test,
    testing::ValuesIn(std::vector<Utf8Case>{
        {"Ascii", "Aba 01", U"Aba 01"},
        {"EmbeddedNul", std::string_view("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"TwoByte", "Ma\xC3\xA7\xC3\xA3", U"Ma\u00E7\u00E3"},
        {"ThreeByte", "\xE2\x82\xAC", U"\u20AC"},
        {"FourByte", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"Highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"LoneContinuation", "\x80Z", {kBad, U'Z'}},
        {"InvalidLeads", "\xC0\xC1\xF5\xFF", {kBad, kBad, kBad, kBad}},
        {"OverlongTwoByte", "\xC0\xAF", {kBad, kBad}},
        {"OverlongThreeByte", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        {"OverlongFourByte", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
        {"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"AboveMax", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"TruncatedAtEnd", "Z\xE2\x82", {U'Z', kBad}},
        {"TruncatedFourByteAtEnd", "\xF0\x9F\x98", {kBad}},
        {"TruncatedBeforeAscii", "\xE2\x82Z", {kBad, U'Z'}},
        {"TruncatedBeforeLead", "\xC3\xC3\xA7", {kBad, U'\u00E7'}},
        // The mixed example of the Unicode standard's "maximal subpart" practice.
        {"MaximalSubparts",
         "w\xF1\x80\x80\xE1\x80\xC2x\x80y\x80\xBFz",
         {U'w', kBad, kBad, kBad, U'x', kBad, U'y', kBad, kBad, U'z'}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Measures with the real fonts; what exact widths come out depends on the installed face, so
// these check relations between captions rather than numbers.
class MeasureTest : public testing::Test {
 protected:
  // Reads font_ at each call, so a test may change the font between two measurements.
  TextExtent Measure(std::string_view text) { return SystemTextMeasurer().Measure(font_, text); }
  float OneLineTwips() { return FontFace::For(font_).LineHeightPx() * 15.0f; }

  Font font_{"Verdana", 9.75f, false};
};

TEST_F(MeasureTest, WidthGrowsWithTextInWholePixels) {
  const TextExtent a = Measure("A");
  const TextExtent ab = Measure("AB");
  EXPECT_GT(a.width, 0);
  EXPECT_GT(ab.width, a.width);
  // Extents are in twips, 15 to the pixel, so a width that is a whole number of pixels leaves no
  // remainder.
  EXPECT_EQ(static_cast<int>(ab.width) % 15, 0);
  EXPECT_EQ(ab.height, OneLineTwips());
}

TEST_F(MeasureTest, EachCrLfAddsOneLineAndTheWidestLineWins) {
  const float wide = Measure("WWWW").width;
  for (std::string_view text : {"A\r\nWWWW", "WWWW\r\nA", "A\r\nWWWW\r\nB"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(Measure(text).width, wide);
  }
  EXPECT_EQ(Measure("A\r\nB").height, 2 * OneLineTwips());
  // The trailing CR LF opens a third, empty line, which counts in the height like the others.
  EXPECT_EQ(Measure("A\r\nB\r\n").height, 3 * OneLineTwips());
}

TEST_F(MeasureTest, EmptyCaptionIsOneLineHighAndNoWidth) {
  const TextExtent empty = Measure("");
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, OneLineTwips());
}

TEST_F(MeasureTest, LoneCrOrLfStaysOnTheLineWithNoWidth) {
  const TextExtent plain = Measure("AB");
  // The literals are split because a hex escape takes in every hex digit after it: "\x01AB" would
  // be read as one escape instead of a control character followed by AB. C2 80 is the UTF-8 form
  // of the control character U+0080.
  for (std::string_view text : {"A\nB", "A\rB",
                                "\x01"
                                "AB\x1F",
                                "A\xC2\x80"
                                "B"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    const TextExtent with_control = Measure(text);
    EXPECT_EQ(with_control.width, plain.width);
    EXPECT_EQ(with_control.height, plain.height);
  }
}

TEST_F(MeasureTest, InvalidBytesMeasureAsReplacementCharacters) {
  // FF and C0 are each an error of their own and measure as two replacements, while the cut-off
  // pair E2 82 on the next line measures as one.
  EXPECT_EQ(Measure("A\xFF\xC0").width, Measure("A\xEF\xBF\xBD\xEF\xBF\xBD").width);
  EXPECT_EQ(Measure("A\xE2\x82").width, Measure("A\xEF\xBF\xBD").width);
}

TEST_F(MeasureTest, FontSizeAndWeightAreMeasuredApart) {
  const float normal = Measure("EMPRESA").width;
  font_.bold = true;
  const float bold = Measure("EMPRESA").width;
  // Replaces the whole font, so the bold set above is gone and only the size differs from the
  // first measurement.
  font_ = Font{"Verdana", 6.75f, false};
  const float small = Measure("EMPRESA").width;
  EXPECT_GT(bold, normal);
  EXPECT_LT(small, normal);
}

TEST_F(MeasureTest, RepeatedCaptionDoesNotLoadGlyphsAgain) {
  // Texts no other test measures, so the first measurement really loads their glyphs.
  const std::string captions[] = {"Qz\u00DF\u00E6", "\u0100\u0101\u0102 caption"};
  for (const std::string& caption : captions) {
    const TextExtent first = Measure(caption);
    // Read after the first measurement, so only loads made by the second one could change it.
    const uint64_t loads = FontFace::GlyphLoads();
    const TextExtent again = Measure(caption);
    EXPECT_EQ(FontFace::GlyphLoads(), loads) << caption;
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
  }
}

TEST_F(MeasureTest, NewCaptionOfKnownGlyphsDoesNotLoadGlyphs) {
  Measure("Kx \u0103\u20AC");
  const uint64_t loads = FontFace::GlyphLoads();
  // Uses the characters of the first caption in another order and number. A cache of whole
  // captions would miss here, so only glyphs kept one by one leave the count unchanged.
  Measure("\u20AC\u0103xK Kx");
  EXPECT_EQ(FontFace::GlyphLoads(), loads);
}

}  // namespace
}  // namespace zel::ui
