/*
 * Tests the path from a Font description to a rendered glyph. FontFace::For resolves name, weight
 * and point size to a shared face, and that face keeps each glyph it renders and hands out
 * references to it. Callers hold on to these references, so the tests compare addresses to show
 * that faces and glyphs are shared and don't move. The static GlyphLoads counter shows whether a
 * call had to load anything, and the last test does all this from several threads at once.
 */
#include "ui/text/font_face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/text/font.h"
#include "ui/text/text.h"

namespace zel::ui {
namespace {

TEST(FontFaceTest, VerdanaResolvesToAnInstalledFile) {
  FontFace& face = FontFace::For(Font{"Verdana", 9.75f, false});
  FontFace& bold = FontFace::For(Font{"Verdana", 9.75f, true});
  // Verdana may be missing and another family used in its place, so the log names the files that
  // the later results depend on.
  std::cout << "Verdana resolves to \"" << face.FamilyName() << "\" (" << face.FilePath()
            << "), bold to \"" << bold.FamilyName() << "\" (" << bold.FilePath() << ")\n";
  EXPECT_TRUE(std::filesystem::is_regular_file(face.FilePath()));
  EXPECT_TRUE(std::filesystem::is_regular_file(bold.FilePath()));
  EXPECT_FALSE(face.FamilyName().empty());
  EXPECT_NE(&face, &bold);
}

TEST(FontFaceTest, OneFaceForEveryNameThatResolvesToTheSameFile) {
  FontFace& verdana = FontFace::For(Font{"Verdana", 9.75f, false});
  EXPECT_EQ(&FontFace::For(Font{"Verdana", 9.75f, false}), &verdana);
  // Asking by the resolved family's own name must lead back to the same face, even when that name
  // is not Verdana.
  EXPECT_EQ(&FontFace::For(Font{verdana.FamilyName(), 9.75f, false}), &verdana);
  // 9.8 pt rounds to the same 13 px.
  EXPECT_EQ(&FontFace::For(Font{"Verdana", 9.8f, false}), &verdana);
}

struct SizeCase {
  float points;
  int pixels;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.points << "pt_is_" << c.pixels << "px";
}

class PixelSizeTest : public testing::TestWithParam<SizeCase> {};

// A point is 1/72 inch, so pixels are points * 96 / 72: 9.75 gives 13 and 8.25 gives 11. Half a
// point comes to 0.67 and still yields a face of 1 pixel.
TEST_P(PixelSizeTest, PointsAreConvertedAt96Dpi) {
  FontFace& face = FontFace::For(Font{"Verdana", GetParam().points, false});
  EXPECT_EQ(face.PixelSize(), GetParam().pixels);
  EXPECT_GT(face.AscenderPx(), 0);
  EXPECT_GT(face.LineHeightPx(), face.AscenderPx());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PixelSizeTest,
                         testing::Values(SizeCase{9.75f, 13}, SizeCase{6.75f, 9},
                                         SizeCase{8.25f, 11}, SizeCase{12.0f, 16},
                                         SizeCase{0.5f, 1}));

struct BadSize {
  const char* name;
  float points;
};

void PrintTo(const BadSize& c, std::ostream* os) { *os << c.name; }

class BadSizeTest : public testing::TestWithParam<BadSize> {};

// A million points would be over 1.3 million pixels. NaN has a row of its own because every
// ordered comparison with it is false, so a check that only asks whether the size is too small or
// too large would let it pass.
TEST_P(BadSizeTest, IsRefused) {
  try {
    FontFace::For(Font{"Verdana", GetParam().points, false});
    FAIL() << "no error for " << GetParam().points << " pt";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);
    EXPECT_EQ(e.Source(), kToolkitSource);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BadSizeTest,
    testing::Values(BadSize{"Zero", 0.0f}, BadSize{"Negative", -9.75f}, BadSize{"Million", 1e6f},
                    BadSize{"NotANumber", std::nanf("")},
                    BadSize{"Infinite", std::numeric_limits<float>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

// Text drawn with its baseline AscenderPx below the line top must stay inside the line.
struct PointSize {
  float points;
};

void PrintTo(const PointSize& c, std::ostream* os) { *os << c.points << "pt"; }

class LineMetricsTest : public testing::TestWithParam<PointSize> {};

TEST_P(LineMetricsTest, AsciiGlyphsFitInsideOneLine) {
  FontFace& face = FontFace::For(Font{"Verdana", GetParam().points, false});
  // Covers the printable ASCII characters from '!' to '~'. The bound stays below 0x7F, so the
  // counter can't overflow where char is signed.
  for (char c = 0x21; c < 0x7F; ++c) {
    const GlyphBitmap& g = face.Glyph(static_cast<char32_t>(c));
    // g.top counts rows upwards from the baseline, while AscenderPx is the distance from the line
    // top down to it. The difference is the row where the bitmap starts, and a negative value
    // would mean ink above the line.
    const int top_row = face.AscenderPx() - g.top;
    EXPECT_GE(top_row, 0) << "'" << c << "'";
    EXPECT_LE(top_row + g.rows, face.LineHeightPx()) << "'" << c << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LineMetricsTest,
                         testing::Values(PointSize{6.75f}, PointSize{8.25f}, PointSize{9.75f}));

TEST(GlyphTest, RendersAntialiasedCoverageWithAnAdvance) {
  const GlyphBitmap& a = FontFace::For(Font{"Verdana", 9.75f, false}).Glyph(U'A');
  ASSERT_GT(a.width, 0);
  ASSERT_GT(a.rows, 0);
  // Coverage is one byte per pixel with no padding between rows, so pixel (x, y) is at y * width +
  // x.
  ASSERT_EQ(a.coverage.size(), static_cast<size_t>(a.width) * a.rows);
  EXPECT_GT(a.advance_64, 0);
  int partial = 0;
  for (uint8_t v : a.coverage) partial += v > 0 && v < 255;
  EXPECT_GT(partial, 0) << "no antialiased edge pixels";
}

TEST(GlyphTest, UnknownCodepointsShareOneVisibleNotdefGlyph) {
  FontFace& face = FontFace::For(Font{"Verdana", 9.75f, false});
  const GlyphBitmap& one = face.Glyph(0x10FFFD);
  // The counter is read after the first unknown code point has loaded the shared glyph. The next
  // two must return that same object without another load.
  const uint64_t loads = FontFace::GlyphLoads();
  EXPECT_EQ(&face.Glyph(0xFFFFF), &one);
  EXPECT_EQ(&face.Glyph(0x0001), &one);
  EXPECT_EQ(FontFace::GlyphLoads(), loads);
  EXPECT_GT(one.advance_64, 0);
  EXPECT_GT(one.width * one.rows, 0);
}

TEST(GlyphTest, CachedGlyphsAreNotLoadedAgainAndStayInPlace) {
  FontFace& face = FontFace::For(Font{"Verdana", 9.75f, false});
  const GlyphBitmap* low = &face.Glyph(U'g');
  const GlyphBitmap* high = &face.Glyph(U'\u0416');
  const uint64_t loads = FontFace::GlyphLoads();
  EXPECT_EQ(&face.Glyph(U'g'), low);
  EXPECT_EQ(&face.Glyph(U'\u0416'), high);
  EXPECT_EQ(FontFace::GlyphLoads(), loads);
  // Enough further codepoints to make the cache grow and rehash.
  for (char32_t cp = 0x0400; cp < 0x0600; ++cp) face.Glyph(cp);
  EXPECT_EQ(&face.Glyph(U'\u0416'), high);
}

TEST(FontFaceThreadTest, ConcurrentFirstUseAgreesOnFaceAndWidths) {
  // No other test in this file uses 10.5 points, which is 14 pixels, so here the threads
  // themselves compete to create the face.
  const Font font{"Verdana", 10.5f, false};
  constexpr int kThreads = 8;
  std::vector<FontFace*> faces(kThreads);
  std::vector<float> widths(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the thread runs. Each thread writes
    // only its own slot of vectors sized beforehand, so the results need no lock, and they are
    // read after every thread has been joined.
    threads.emplace_back([&, t] {
      faces[t] = &FontFace::For(font);
      for (char32_t cp = 0x20; cp < 0x300; ++cp) faces[t]->Glyph(cp);
      widths[t] = SystemTextMeasurer().Measure(font, "Inserir\r\nTabela din\u00E2mica").width;
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 1; t < kThreads; ++t) {
    EXPECT_EQ(faces[t], faces[0]);
    // Exact equality is intended: the same advances added in the same order give the same float.
    EXPECT_EQ(widths[t], widths[0]);
  }
}

}  // namespace
}  // namespace zel::ui
