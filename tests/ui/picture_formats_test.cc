// PNG and SVG pictures, densities stated by the host or a file name, and the limits a picture
// file is held to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/platform/test_calls.h"
#include "tests/ui/support/png_bytes.h"
#include "tests/ui/support/svg_fixtures.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"

namespace zel::ui {
namespace {

using test_support::ConvolutionInUtf16;
using test_support::ConvolutionNestedAsData;
using test_support::ConvolutionThatAborts;
using test_support::EncodePng;
using test_support::EndlessNoise;
using test_support::PngImage;
using test_support::SquareWith;

// Red sits in the lowest byte and alpha in the highest: Rgba(255, 0, 0, 128) is 0x800000FF. Each
// shifted channel is widened first, so that a high alpha is not shifted into the sign bit of an
// int.
constexpr uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return uint32_t{a} << 24 | uint32_t{b} << 16 | uint32_t{g} << 8 | r;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A directory of its own for one test, deleted with its contents at the end of the scope. Paths
// from Write are usable only while the object lives.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zel_pic_XXXXXX").string();
    path_ = test_platform::MakeUniqueDir(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = path_ + "/" + name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the path is returned. Binary mode keeps Windows from changing newline bytes.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

 private:
  std::string path_;
};

// Passes only if the call throws an Error with this number whose description contains the reason.
// An exception of another type is not caught here and fails the test that made the call.
void ExpectRefused(const std::function<void()>& call, const std::string& reason,
                   int32_t number = kErrInvalidPicture) {
  try {
    call();
    ADD_FAILURE() << "no error raised";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), number);
    EXPECT_NE(e.Description().find(reason), std::string::npos) << e.Description();
  }
}

// Where SVG is not decoded (Windows) every drawing is refused alike, whatever it holds.
bool ExpectSvgRefusedIfUndecoded(const std::vector<uint8_t>& bytes) {
  // The result tells the caller whether to stop: true means the refusal has been checked here and
  // there are no pixels to look at.
  if (test_platform::DecodesSvg()) return false;
  ExpectRefused([&] { DecodePicture(bytes); }, "", kErrSvgUnsupported);
  return true;
}

// --- PNG in each colour form libpng writes

struct PngCase {
  std::string name;
  // Filled in the order width, height, PNG colour type, bit depth and samples; the palette case
  // adds the RGB entries and then their alphas.
  PngImage image;
  std::vector<uint32_t> expected;  // 2 x 1 pixels
};

void PrintTo(const PngCase& c, std::ostream* os) { *os << c.name; }

class PngFormTest : public ::testing::TestWithParam<PngCase> {};

// Straight means that colour is not multiplied by alpha: the half-transparent blue must keep 255
// in its blue channel, where a premultiplied one would hold about 128.
TEST_P(PngFormTest, ReadsAsStraightRgba) {
  const PicturePtr p = DecodePng(EncodePng(GetParam().image));
  ASSERT_EQ(p->Width(), 2);
  ASSERT_EQ(p->Height(), 1);
  EXPECT_EQ(p->Pixels(), GetParam().expected);
}

// In the palette case the alpha list covers only entry 0, which turns transparent but keeps its
// colour 9, 8, 7; entry 1 has no alpha listed and is opaque. The 16-bit case gives two bytes per
// sample.
INSTANTIATE_TEST_SUITE_P(
    Forms, PngFormTest,
    ::testing::Values(
        PngCase{"RgbaWithSoftAlpha",
                {2, 1, 6, 8, {255, 0, 0, 255, 0, 0, 255, 128}},
                {Rgba(255, 0, 0, 255), Rgba(0, 0, 255, 128)}},
        PngCase{"RgbWithoutAlpha",
                {2, 1, 2, 8, {10, 20, 30, 40, 50, 60}},
                {Rgba(10, 20, 30, 255), Rgba(40, 50, 60, 255)}},
        PngCase{"PaletteWithTransparentEntry",
                {2, 1, 3, 8, {0, 1}, {9, 8, 7, 200, 100, 50}, {0}},
                {Rgba(9, 8, 7, 0), Rgba(200, 100, 50, 255)}},
        PngCase{"Grey", {2, 1, 0, 8, {0, 255}}, {Rgba(0, 0, 0, 255), Rgba(255, 255, 255, 255)}},
        PngCase{
            "SixteenBitReducedToEight",
            {2, 1, 6, 16, {0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF}},
            {Rgba(255, 0, 0, 255), Rgba(0, 255, 0, 255)}}));

// An alpha of 128 counts as partial alpha but not as transparency, so a false HasTransparency does
// not mean that a picture is opaque.
TEST(PngTest, SoftAlphaIsPartialAndNotOpaque) {
  const PicturePtr p = DecodePng(EncodePng({2, 1, 6, 8, {255, 0, 0, 255, 0, 0, 255, 128}}));
  EXPECT_TRUE(p->HasPartialAlpha());
  EXPECT_FALSE(p->HasTransparency());
  EXPECT_FALSE(p->IsOpaque());
}

// --- refused picture files

struct RefusalCase {
  // A name that begins with "Svg" also steers the test: where SVG is not decoded, such a case
  // expects the general SVG refusal instead of its own reason.
  std::string name;
  // A function, so that large inputs such as the 16 MiB one are built when the case runs and not
  // when the suite is registered.
  std::function<std::vector<uint8_t>()> bytes;
  std::string reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedPictureTest : public ::testing::TestWithParam<RefusalCase> {};

// The same bytes go in twice, from memory and through a file, because both ways must refuse them
// for the same reason.
TEST_P(RefusedPictureTest, FailsWithInvalidPictureAndTheReason) {
  const std::vector<uint8_t> bytes = GetParam().bytes();
  if (GetParam().name.starts_with("Svg") && ExpectSvgRefusedIfUndecoded(bytes)) return;
  ExpectRefused([&] { DecodePicture(bytes); }, GetParam().reason);
  TempDir dir;
  const std::string path = dir.Write("refused.pic", bytes);
  ExpectRefused([&] { LoadPicture(path); }, GetParam().reason);
}

// The %s only marks where extra markup goes; it is swapped out by string replacement, not by a
// printf call.
const char* const kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'>"
    "<rect width='4' height='2' fill='#ff0000'/>%s</svg>";

INSTANTIATE_TEST_SUITE_P(
    Limits, RefusedPictureTest,
    ::testing::Values(
        RefusalCase{"PngWiderThan8192",
                    [] {
                      // Grey at 8 bits takes one byte per pixel, so 8193 bytes make one full row,
                      // a single pixel over the limit.
                      return EncodePng({8193, 1, 0, 8, std::vector<uint8_t>(8193)});
                    },
                    "unsupported picture size 8193 x 1"},
        RefusalCase{"TruncatedPng",
                    [] {
                      auto b = EncodePng({2, 1, 2, 8, {1, 2, 3, 4, 5, 6}});
                      // The closing IEND chunk takes the last 12 bytes, so cutting 20 also damages
                      // the chunk before it.
                      b.resize(b.size() - 20);
                      return b;
                    },
                    "PNG"},
        RefusalCase{"FileOver16MiB",
                    [] {
                      auto b = EncodePng({1, 1, 0, 8, {0}});
                      // Pads a valid 1 x 1 picture with zeros to one byte over the limit, so its
                      // total length is what gets it refused.
                      b.resize((size_t{16} << 20) + 1);
                      return b;
                    },
                    "16 MiB"},
        RefusalCase{"SvgImageFromAFile",
                    [] { return SquareWith("<image href='/etc/hostname' width='1' height='1'/>"); },
                    "href"},
        RefusalCase{"SvgXlinkToAnotherDocument",
                    [] { return SquareWith("<use xlink:href = \"other.svg#a\"/>"); }, "href"},
        RefusalCase{"SvgStyleUrlToAFile",
                    [] { return SquareWith("<rect style='fill:url(file:///x.svg#p)'/>"); },
                    "url()"},
        RefusalCase{"SvgStyleSheetImport",
                    [] { return SquareWith("<style>@import 'x.css';</style>"); }, "import"},
        RefusalCase{"SvgEntity",
                    [] {
                      // The reference &e; takes the place of the two characters %s, so the entity
                      // is both declared and used.
                      return Bytes(
                          "<!DOCTYPE svg [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" +
                          std::string(kSquare).replace(std::string(kSquare).find("%s"), 2, "&e;"));
                    },
                    "entity"},
        RefusalCase{"SvgWithoutSize",
                    [] { return Bytes("<svg xmlns='http://www.w3.org/2000/svg' width='50%'/>"); },
                    "width and height"},
        RefusalCase{"SvgTooLarge",
                    [] {
                      // A size in plain numbers but too wide; it is refused with the same words as
                      // the size in percent above.
                      return Bytes(
                          "<svg xmlns='http://www.w3.org/2000/svg' width='9000' "
                          "height='1'/>");
                    },
                    "width and height"},
        RefusalCase{"SvgTooSlowToDraw", EndlessNoise,
                    "the drawing takes longer than 2000 ms to render"},
        RefusalCase{"SvgConvolutionFilter", ConvolutionThatAborts, "a convolution filter"},
        RefusalCase{"SvgConvolutionFilterInUtf16", ConvolutionInUtf16, "not UTF-8"},
        RefusalCase{"SvgConvolutionFilterNestedAsData", ConvolutionNestedAsData, "href"},
        RefusalCase{"SvgStyleUrlToNestedData",
                    [] { return SquareWith("<rect style='fill:url(data:text/xml,x)'/>"); },
                    "url()"}));

// --- SVG

TEST(SvgTest, IsRasterisedAtItsSizeAndAgainForEachScale) {
  // The blue rectangle covers the right half of the red square, so pixel (0, 0) stays red and (3,
  // 1) is blue.
  const std::vector<uint8_t> bytes = SquareWith("<rect x='2' width='2' height='2' fill='#00f'/>");
  if (ExpectSvgRefusedIfUndecoded(bytes)) return;
  const PicturePtr p = DecodePicture(bytes);
  ASSERT_EQ(p->Width(), 4);
  ASSERT_EQ(p->Height(), 2);
  EXPECT_TRUE(p->IsVector());
  EXPECT_EQ(p->At(0, 0), Rgba(255, 0, 0, 255));
  EXPECT_EQ(p->At(3, 1), Rgba(0, 0, 255, 255));
  // Scale 2 turns 4 x 2 into 8 x 4, whose last pixel is (7, 3).
  const Picture::Choice two = p->BestFor(2);
  ASSERT_EQ(two.pixels->Width(), 8);
  ASSERT_EQ(two.pixels->Height(), 4);
  EXPECT_EQ(two.pixels->At(7, 3), Rgba(0, 0, 255, 255));
  // Compares pointers, not contents: a second request for the same scale has to return the raster
  // already made.
  EXPECT_EQ(p->BestFor(2).pixels, two.pixels) << "rasterised once per size";
}

TEST(SvgTest, InlineRasterPicturesPass) {
  // Not a valid PNG: the library draws nothing for it, and the rest of the drawing stands.
  for (const char* type : {"image/png", "IMAGE/PNG", "image/jpeg", "image/gif"}) {
    // The spellings in the list include an upper-case one, as the media type must be matched
    // without regard to case.
    const std::vector<uint8_t> bytes = SquareWith(
        std::string("<image width='1' height='1' href='data:") + type + ";base64,AAAA'/>");
    if (ExpectSvgRefusedIfUndecoded(bytes)) continue;
    const PicturePtr p = DecodePicture(bytes);
    EXPECT_EQ(p->Width(), 4) << type;
  }
}

TEST(SvgTest, ReferencesIntoTheDrawingItselfPass) {
  // A gradient with a single stop paints one flat colour, which makes the pixel under the 1 x 1
  // rectangle exactly green.
  const std::vector<uint8_t> bytes = SquareWith(
      "<defs><linearGradient id='g'><stop offset='0' stop-color='#0f0'/></linearGradient>"
      "</defs><rect width='1' height='1' fill='url(#g)'/><use href='#g'/>");
  if (ExpectSvgRefusedIfUndecoded(bytes)) return;
  const PicturePtr p = DecodePicture(bytes);
  EXPECT_EQ(p->At(0, 0), Rgba(0, 255, 0, 255));
}

// A drawing that cannot be made at any density, counting how often it is asked to be.
class RefusingArt final : public VectorArt {
 public:
  PicturePtr Rasterize(int, int) const override {
    // Counted before the throw, so that failed tries are included.
    ++calls;
    throw Error(kErrInvalidPicture, kToolkitSource, "too slow");
  }
  // Mutable because Rasterize is const and the test holds the art through a pointer to const.
  mutable int calls = 0;
};

// Each frame asks again; waiting out the time limit on every one would stall the window.
TEST(SvgTest, ADensityThatCannotBeDrawnIsResampledFromTheOneXAndNotTriedAgain) {
  auto art = std::make_shared<const RefusingArt>();
  const Picture p(2, 2, std::vector<uint32_t>(4, Rgba(1, 2, 3, 255)), art);
  for (int frame = 0; frame < 3; ++frame) {
    const Picture::Choice c = p.BestFor(2);
    // The fallback is the picture itself at density 1, not a copy, and the error from the art does
    // not reach the caller.
    EXPECT_EQ(c.pixels, &p);
    EXPECT_EQ(c.density, 1);
  }
  EXPECT_EQ(art->calls, 1);
  // The failure is remembered per size: 2x would need 4 x 4 pixels and 3x needs 6 x 6, so this
  // request asks the art once more.
  p.BestFor(3);
  EXPECT_EQ(art->calls, 2) << "another size is another try";
}

// --- densities

struct NameCase {
  std::string name;
  // 0 stands for a name that states no density or one that is not accepted.
  double density;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class DensityFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DensityFromNameTest, ReadsTheSuffixBeforeTheExtension) {
  EXPECT_EQ(DensityFromName(GetParam().name), GetParam().density);
}

// The suffix counts only in the file name, not in a directory, and needs both the @ and the x. Of
// several @ signs the last one decides, and the extension may be absent. Values of 1, 1.5, 2, 3
// and 4 are taken, while 0.5, 4.5 and 9 give 0.
INSTANTIATE_TEST_SUITE_P(
    Names, DensityFromNameTest,
    ::testing::Values(NameCase{"icons/7@2x.png", 2}, NameCase{"7@1.5x.png", 1.5},
                      NameCase{"dir@2x/7.png", 0}, NameCase{"7.png", 0}, NameCase{"7@x.png", 0},
                      NameCase{"7@2.png", 0}, NameCase{"7@9x.png", 0}, NameCase{"7@4x.png", 4},
                      NameCase{"7@1x.png", 1}, NameCase{"7@4.5x.png", 0}, NameCase{"7@0.5x.png", 0},
                      NameCase{"7@0.001x.png", 0}, NameCase{"7@0.0001x.png", 0},
                      NameCase{"7@2x", 2}, NameCase{"a@b@3x.gif", 3}));

TEST(DensityTest, SizeComesFromTheOneXDrawingAndTheFileIsKeptAsAVariant) {
  TempDir dir;
  // 4 x 2 pixels with three bytes each, as colour type 2 has no alpha.
  std::vector<uint8_t> white(4 * 2 * 3, 255);
  // The @2x in the name makes 4 x 2 file pixels a picture of size 2 x 1; the full pixels stay
  // reachable as the variant of density 2.
  const std::string path = dir.Write("icon@2x.png", EncodePng({4, 2, 2, 8, white}));
  const PicturePtr named = LoadPicture(path);
  EXPECT_EQ(named->Width(), 2);
  EXPECT_EQ(named->Height(), 1);
  ASSERT_EQ(named->Variants().size(), 1u);
  EXPECT_EQ(named->Variants()[0].density, 2);
  EXPECT_EQ(named->Variants()[0].pixels->Width(), 4);
  EXPECT_EQ(named->At(1, 0), Rgba(255, 255, 255, 255));
  // A stated density wins over the name.
  EXPECT_EQ(LoadPicture(path, 1)->Width(), 4);
  // A density of 0 passed by the caller is an error, unlike the 0 that DensityFromName returns for
  // a name without one.
  ExpectRefused([&] { LoadPicture(path, 0); }, "density");
}

struct ChoiceCase {
  double scale;
  double chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << "At" << c.scale; }

class BestDensityTest : public ::testing::TestWithParam<ChoiceCase> {};

// Scale 1.25 has no exact match and takes the denser 1.5 rather than the nearer-looking 1; scale 3
// is beyond them all and takes 2, the densest there is.
TEST_P(BestDensityTest, TakesTheExactOrTheNextDenserOrTheDensest) {
  auto solid = [](int w, int h) {
    return std::make_shared<const Picture>(w, h, std::vector<uint32_t>(w * h, 0xFF000000u));
  };
  // The sizes fit their densities, as 2 x 2 at 1x becomes 3 x 3 at 1.5x and 4 x 4 at 2x.
  const PicturePtr p = CombineDensities({{1, solid(2, 2)}, {1.5, solid(3, 3)}, {2, solid(4, 4)}});
  EXPECT_EQ(p->BestFor(GetParam().scale).density, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Scales, BestDensityTest,
                         ::testing::Values(ChoiceCase{1, 1}, ChoiceCase{1.25, 1.5},
                                           ChoiceCase{1.5, 1.5}, ChoiceCase{1.75, 2},
                                           ChoiceCase{2, 2}, ChoiceCase{3, 2}));

}  // namespace
}  // namespace zel::ui
