/*
 * Checks DecodeGif and LoadPicture against GIF data built in memory or written to a temporary
 * folder. One table of GifContent values is encoded by the test support writer, decoded again and
 * compared pixel by pixel with colours in 0xAABBGGRR form. A second table holds broken byte
 * strings, many of them cut or altered from one small valid file, and sends each through both
 * entry points, expecting the same error number and reason. Further tests cover file handles,
 * every truncated length, single-byte damage and the checks Picture itself makes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/platform/test_calls.h"
#include "tests/ui/support/gif_writer.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"

namespace zel::ui {
namespace {

using test_support::GifContent;
using test_support::GifImage;
using test_support::Rgb;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr uint32_t kClear = 0;

// Puts alpha in the top byte, then blue, green and red, the order the decoded pixels are compared
// in: kRed becomes 0xFF0000FF and kBlue 0xFFFF0000.
uint32_t Opaque(Rgb c) { return 0xFF000000u | uint32_t{c.b} << 16 | uint32_t{c.g} << 8 | c.r; }

// Gives a test its own folder and deletes it with everything inside at scope end, so paths from
// File() are usable only while the object lives. File() just joins names and creates nothing,
// which the absent-file test relies on.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zel_gif_XXXXXX").string();
    path_ = test_platform::MakeUniqueDir(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// ---- Decoding: what a valid file must turn into, pixel by pixel -------------------------

struct DecodeCase {
  std::string name;
  GifContent content;
  int width;
  int height;
  std::vector<uint32_t> pixels;
};

// Eleven rows reach every pass of the interlace scheme, including a short last group.
GifContent ElevenRowsInterlaced() {
  std::vector<uint8_t> indexes;
  std::vector<Rgb> palette;
  // Each row gets its own palette entry, so a row put in the wrong place shows up as a wrong
  // colour. The passes take rows 0 and 8, then 4, then 2, 6 and 10, then the odd ones. The largest
  // red is 10 * 20 = 200, which still fits a byte.
  for (uint8_t y = 0; y < 11; ++y) {
    indexes.push_back(y);
    palette.push_back(Rgb{static_cast<uint8_t>(y * 20), 0, 0});
  }
  GifImage image = test_support::MakeImage(1, 11, indexes);
  image.interlaced = true;
  return test_support::MakeContent(1, 11, palette, {image});
}

// Lists the colours from top to bottom, not in pass order, since the decoder must put the rows
// back. Row 0 is opaque black, 0xFF000000, which differs from kClear.
std::vector<uint32_t> ElevenRowColours() {
  std::vector<uint32_t> pixels;
  for (uint8_t y = 0; y < 11; ++y) {
    pixels.push_back(Opaque(Rgb{static_cast<uint8_t>(y * 20), 0, 0}));
  }
  return pixels;
}

GifImage Placed(int left, int top, GifImage image) {
  image.left = left;
  image.top = top;
  return image;
}

std::vector<DecodeCase> DecodeCases() {
  const std::vector<Rgb> rgbw{kRed, kGreen, kBlue, kWhite};
  const std::vector<uint32_t> rgbw_pixels{Opaque(kRed), Opaque(kGreen), Opaque(kBlue),
                                          Opaque(kWhite)};
  auto single = [&](GifImage image) { return test_support::MakeContent(2, 2, rgbw, {image}); };
  const GifImage square = test_support::MakeImage(2, 2, {0, 1, 2, 3});

  GifContent gif87 = single(square);
  gif87.gif89 = false;
  GifImage transparent = square;
  transparent.transparent_index = 2;
  GifImage local = square;
  // The local map is the global one reversed, so index 0 reads white through the local map and red
  // through the global one.
  local.local_palette = {kWhite, kBlue, kGreen, kRed};
  GifContent local_only = single(square);
  local_only.images[0].local_palette = rgbw;
  local_only.global_palette.clear();
  GifImage second = test_support::MakeImage(2, 2, {3, 3, 3, 3});
  second.transparent_index = 3;
  GifContent two_images = single(square);
  two_images.images.push_back(second);

  // In ImageClippedToScreen a 3 x 3 image at 1,1 meets the 2 x 2 screen in a single pixel, which
  // takes the image's first index, 0, red. The other eight indexes are 1, so green in the result
  // would mean that a pixel was read or placed wrongly.
  return {
      {"Gif89aGlobalMap", single(square), 2, 2, rgbw_pixels},
      {"Gif87a", gif87, 2, 2, rgbw_pixels},
      {"TransparentIndex",
       single(transparent),
       2,
       2,
       {Opaque(kRed), Opaque(kGreen), kClear, Opaque(kWhite)}},
      {"LocalMapWins",
       single(local),
       2,
       2,
       {Opaque(kWhite), Opaque(kBlue), Opaque(kGreen), Opaque(kRed)}},
      {"LocalMapOnly", local_only, 2, 2, rgbw_pixels},
      {"UncoveredScreenIsTransparent",
       single(Placed(1, 1, test_support::MakeImage(1, 1, {3}))),
       2,
       2,
       {kClear, kClear, kClear, Opaque(kWhite)}},
      {"ImageClippedToScreen",
       single(Placed(1, 1, test_support::MakeImage(3, 3, {0, 1, 1, 1, 1, 1, 1, 1, 1}))),
       2,
       2,
       {kClear, kClear, kClear, Opaque(kRed)}},
      {"OnlyFirstImage", two_images, 2, 2, rgbw_pixels},
      {"Interlaced", ElevenRowsInterlaced(), 1, 11, ElevenRowColours()},
  };
}

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class GifDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(GifDecodeTest, DecodesFirstImageOntoScreen) {
  const DecodeCase& c = GetParam();
  PicturePtr picture = DecodeGif(test_support::WriteGif(c.content));
  // The size is checked apart from the pixels because the pixel list alone cannot tell 1 x 11 from
  // 11 x 1.
  ASSERT_EQ(picture->Width(), c.width);
  ASSERT_EQ(picture->Height(), c.height);
  EXPECT_EQ(picture->Pixels(), c.pixels);
  bool any_clear = std::find(c.pixels.begin(), c.pixels.end(), kClear) != c.pixels.end();
  EXPECT_EQ(picture->HasTransparency(), any_clear);
}

INSTANTIATE_TEST_SUITE_P(Gif, GifDecodeTest, testing::ValuesIn(DecodeCases()),
                         [](const auto& info) { return info.param.name; });

// Both versions decode to the same pixels, so the decode cases cannot show which one was written;
// the six signature bytes are compared directly.
TEST(GifDecodeTest, WriterProducesTheRequestedVersion) {
  std::vector<uint8_t> gif87 = test_support::MakeGif(1, 1, {kRed}, {0}, -1, false, false);
  std::vector<uint8_t> gif89 = test_support::MakeGif(1, 1, {kRed}, {0}, 0);
  EXPECT_EQ(std::string(gif87.begin(), gif87.begin() + 6), "GIF87a");
  EXPECT_EQ(std::string(gif89.begin(), gif89.begin() + 6), "GIF89a");
}

// Hand-made so the LZW data can hold an index the two-colour map lacks; an encoder would
// never write one.
TEST(GifDecodeTest, IndexBeyondColourMapIsOpaqueBlack) {
  // With a minimum code size of 2, clear is 4 and end is 5, and codes are packed from the low bit
  // up: 0xC4 0x0A yields 4, 0, 3, 5. Index 3 lies past the two map entries, and the decoder must
  // answer with opaque black instead of raising an error.
  const std::vector<uint8_t> gif = {
      'G',  'I',  'F',  '8',  '9',  'a',  //
      0x02, 0x00, 0x01, 0x00,             // screen 2 x 1
      0x80, 0x00, 0x00,                   // global map of 2 colours
      0xFF, 0x00, 0x00,                   // 0: red
      0x00, 0xFF, 0x00,                   // 1: green
      0x2C, 0x00, 0x00, 0x00, 0x00,       // image at 0,0
      0x02, 0x00, 0x01, 0x00, 0x00,       // 2 x 1, no local map
      0x02,                               // LZW minimum code size 2
      0x02, 0xC4, 0x0A,                   // codes clear, 0, 3, end (3 bits each)
      0x00,                               // end of image data
      0x3B,                               // trailer
  };
  PicturePtr picture = DecodeGif(gif);
  EXPECT_EQ(picture->Pixels(), (std::vector<uint32_t>{Opaque(kRed), 0xFF000000u}));
}

TEST(GifDecodeTest, LoadPictureReadsTheFile) {
  TempDir dir;
  std::string path = dir.File("square.gif");
  test_support::WriteFile(path, test_support::MakeGif(2, 1, {kBlue, kRed}, {1, 0}, 0));
  PicturePtr picture = LoadPicture(path);
  EXPECT_EQ(picture->Pixels(), (std::vector<uint32_t>{Opaque(kRed), kClear}));
}

// ---- Broken input: always kErrInvalidPicture naming the file and the reason -----------------

struct BrokenCase {
  std::string name;
  std::function<std::vector<uint8_t>()> bytes;
  std::string reason;  // part of the description after "<name>: "
};

// Transparent index 1 brings in the 8-byte extension and two colours make a 6-byte map, so the
// image descriptor starts at byte 27 and its data at 37. The lengths passed to Cut() count on this
// layout and must change with it.
std::vector<uint8_t> ValidGif() {
  return test_support::MakeGif(2, 2, {kRed, kGreen}, {0, 1, 1, 0}, 1);
}

std::vector<uint8_t> Cut(size_t length) {
  std::vector<uint8_t> bytes = ValidGif();
  bytes.resize(length);
  return bytes;
}

// Screen width and height sit at bytes 6 to 9, low byte first: 16384 is 0x4000 and is stored as 00
// 40. The image descriptor keeps its 2 x 2 size, so the screen size is the only thing altered.
std::vector<uint8_t> WithScreenSize(uint16_t width, uint16_t height) {
  std::vector<uint8_t> bytes = ValidGif();
  bytes[6] = width & 0xFF;
  bytes[7] = width >> 8;
  bytes[8] = height & 0xFF;
  bytes[9] = height >> 8;
  return bytes;
}

// Each cut falls inside the block it names: 10 in the screen descriptor (6 to 12), 16 in the map
// (13 to 18), 23 in the extension (19 to 26), 33 in the image descriptor (27 to 36). A cut at 19
// ends exactly after the map, yet counts as truncated because no trailer follows.
std::vector<BrokenCase> BrokenCases() {
  // ValidGif: header 6, screen 7, map 6, extension 8, image descriptor 10, data, trailer.
  return {
      {"Empty", [] { return std::vector<uint8_t>{}; }, "empty"},
      {"NotAGif", [] { return std::vector<uint8_t>{'B', 'M', 0x3A, 0, 0, 0, 0, 0}; },
       "not a GIF file"},
      {"Text",
       [] { return std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}; },
       "not a GIF file"},
      {"HeaderOnly", [] { return Cut(6); }, "truncated"},
      {"CutInScreenDescriptor", [] { return Cut(10); }, "truncated"},
      {"CutInColourMap", [] { return Cut(16); }, "truncated"},
      {"CutInExtension", [] { return Cut(23); }, "truncated"},
      {"CutInImageDescriptor", [] { return Cut(33); }, "truncated"},
      {"CutInImageData", [] { return Cut(ValidGif().size() - 4); }, "truncated"},
      {"NoImage", [] { return Cut(19); }, "truncated"},
      {"TrailerBeforeImage",
       [] {
         // The same 19 bytes as NoImage plus the trailer byte, which turns the expected reason
         // from "truncated" into "no image".
         std::vector<uint8_t> bytes = Cut(19);
         bytes.push_back(0x3B);
         return bytes;
       },
       "no image"},
      {"ZeroWidthScreen", [] { return WithScreenSize(0, 2); }, "screen size 0 x 2"},
      {"HugeScreen", [] { return WithScreenSize(65535, 65535); }, "screen size 65535 x 65535"},
      {"TooManyPixels", [] { return WithScreenSize(16384, 16384); }, "screen size 16384 x 16384"},
  };
}

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class GifBrokenTest : public testing::TestWithParam<BrokenCase> {};

// The prefix has to start the description, while the reason may appear anywhere in it. Only Error
// is caught; an exception of another type leaves this function and fails the test through
// GoogleTest.
void ExpectInvalid(const std::function<void()>& call, const std::string& prefix,
                   const std::string& reason) {
  try {
    call();
    ADD_FAILURE() << "no error raised";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrInvalidPicture);
    EXPECT_EQ(e.Source(), "zel.ui");
    EXPECT_EQ(e.Description().rfind(prefix + ": ", 0), 0u) << e.Description();
    EXPECT_NE(e.Description().find(reason), std::string::npos) << e.Description();
  }
}

TEST_P(GifBrokenTest, FromMemory) {
  std::vector<uint8_t> bytes = GetParam().bytes();
  ExpectInvalid([&] { DecodeGif(bytes); }, "(memory)", GetParam().reason);
}

TEST_P(GifBrokenTest, FromFile) {
  TempDir dir;
  std::string path = dir.File(GetParam().name + ".gif");
  test_support::WriteFile(path, GetParam().bytes());
  ExpectInvalid([&] { LoadPicture(path); }, path, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Gif, GifBrokenTest, testing::ValuesIn(BrokenCases()),
                         [](const auto& info) { return info.param.name; });

// Files that cannot be read at all fail the same way, with the system's reason.
TEST(GifFileTest, UnreadablePathIsInvalidPicture) {
  TempDir dir;
  std::string missing = dir.File("absent.gif");
  std::string directory = dir.File("folder.gif");
  std::filesystem::create_directory(directory);
  ExpectInvalid([&] { LoadPicture(missing); }, missing,
                test_platform::ReasonText(test_platform::Reason::kNoSuchFile));
  ExpectInvalid([&] { LoadPicture(directory); }, directory,
                test_platform::ReasonText(test_platform::Reason::kIsADirectory));
}

TEST(GifFileTest, FileIsClosedOnSuccessAndFailure) {
  TempDir dir;
  std::string good = dir.File("good.gif");
  std::string bad = dir.File("bad.gif");
  test_support::WriteFile(good, ValidGif());
  test_support::WriteFile(bad, Cut(30));
  // Counted after both files are written, so only the loads can change it. Five rounds let a
  // handle leaked per load add up, and the bad file fails on its contents rather than on opening.
  size_t before = test_platform::OpenFileCount();
  for (int i = 0; i < 5; ++i) {
    LoadPicture(good);
    EXPECT_THROW(LoadPicture(bad), Error);
  }
  EXPECT_EQ(test_platform::OpenFileCount(), before);
}

// Every prefix and every single-byte corruption of a valid file either decodes to a picture of
// some sane size or raises the toolkit's error; under the sanitizers this also proves that no
// read or write leaves its buffer.
TEST(GifRobustnessTest, DamagedFilesNeverCrash) {
  std::vector<uint8_t> valid = test_support::WriteGif(ElevenRowsInterlaced());
  auto try_decode = [](const std::vector<uint8_t>& bytes) {
    try {
      PicturePtr picture = DecodeGif(bytes);
      EXPECT_EQ(picture->Pixels().size(),
                static_cast<size_t>(picture->Width()) * picture->Height());
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), kErrInvalidPicture);
    }
  };
  for (size_t length = 0; length <= valid.size(); ++length) {
    try_decode(std::vector<uint8_t>(valid.begin(), valid.begin() + length));
  }
  for (size_t i = 0; i < valid.size(); ++i) {
    // The exclusive-or value always differs from the original byte, even where that byte is
    // already 0x00 or 0xFF and one of the other two values changes nothing.
    for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, static_cast<uint8_t>(valid[i] ^ 0x5A)}) {
      std::vector<uint8_t> damaged = valid;
      damaged[i] = value;
      try_decode(damaged);
    }
  }
}

// ---- Picture --------------------------------------------------------------------------------

TEST(PictureTest, RejectsPixelsThatDoNotMatchTheSize) {
  EXPECT_THROW(Picture(2, 2, std::vector<uint32_t>(3)), Error);
  // -1 x 0 multiplies to 0 and so matches the empty pixel list; the negative width has to be
  // refused in its own right.
  EXPECT_THROW(Picture(-1, 0, {}), Error);
}

TEST(PictureTest, TransparencyMeansAnyZeroAlpha) {
  EXPECT_FALSE(Picture(2, 1, {0xFF000000u, 0xFF0000FFu}).HasTransparency());
  // Alpha alone decides: 0x00FFFFFF has full colour bytes and still counts as transparent.
  Picture picture(2, 1, {0xFF000000u, 0x00FFFFFFu});
  EXPECT_TRUE(picture.HasTransparency());
  EXPECT_FALSE(picture.IsTransparent(0, 0));
  EXPECT_TRUE(picture.IsTransparent(1, 0));
}

}  // namespace
}  // namespace zel::ui
