// The ribbon's picture budget: what its skins, its icons and its image list take together.
// The big PNGs are made here, a row at a time, so that a file of 8192 x 8192 pixels costs its
// few hundred kilobytes until something decodes it.
#include "ui/pictures/picture_budget.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/image_list.h"
#include "zelribbon/zel_ribbon.h"

namespace zel {
namespace {

constexpr int64_t kMiB = int64_t{1} << 20;

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// An opaque grey PNG of width x height pixels.
std::vector<uint8_t> GreyPng(int width, int height) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<size_t>(width), 0x80);
  for (int y = 0; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The same file with its pixel data spoilt: decoding it fails, so only a refusal made from
// its header can give the budget's reason.
std::vector<uint8_t> SpoiltPixels(std::vector<uint8_t> png) {
  for (size_t i = png.size() / 2; i < png.size() / 2 + 64; ++i) png[i] ^= 0x5A;
  return png;
}

// A GIF whose logical screen is width x height and that holds nothing more.
std::vector<uint8_t> GifHeader(int width, int height) {
  return {'G',
          'I',
          'F',
          '8',
          '9',
          'a',
          static_cast<uint8_t>(width),
          static_cast<uint8_t>(width >> 8),
          static_cast<uint8_t>(height),
          static_cast<uint8_t>(height >> 8),
          0,
          0,
          0};
}

std::string RefusalOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& e) {
    return std::to_string(e.Number()) + " " + e.Description();
  }
  return "";
}

class PictureBudgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ribbon_.UserControl_InitProperties();
    ribbon_.SetTheme(kThemeBlack);  // the skins count from the start
    ribbon_.SetImageList(&icons_);
  }

  ui::ImageList icons_;
  ZelRibbon ribbon_;
};

TEST_F(PictureBudgetTest, TenHugePicturesOnlyTheFirstFits) {
  ribbon_.SetPictureBudget(ribbon_.PictureBytes() + 256 * kMiB);
  const std::vector<uint8_t> huge = GreyPng(8192, 8192);
  for (int i = 0; i < 10; ++i) {
    const int64_t before = ribbon_.PictureBytes();
    const std::string refusal = RefusalOf([&] { icons_.Add(ribbon_.DecodePicture(huge)); });
    if (i == 0) {
      EXPECT_EQ(refusal, "");
      EXPECT_EQ(ribbon_.PictureBytes(), before + 256 * kMiB);
      continue;
    }
    EXPECT_EQ(refusal.substr(0, 6), "30004 ") << i;
    EXPECT_NE(refusal.find("would take the ribbon's pictures past their budget of"),
              std::string::npos)
        << refusal;
    EXPECT_EQ(ribbon_.PictureBytes(), before);
    EXPECT_EQ(icons_.Count(), 1);
  }
}

// Files whose pixels could not even be decoded: the budget's reason shows that the size in
// the header was refused before anything was allocated for the pixels.
struct HeaderCase {
  const char* name;
  std::vector<uint8_t> bytes;
  int64_t pixel_bytes;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderRefusalTest : public PictureBudgetTest,
                          public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderRefusalTest, RefusesFromTheHeader) {
  const HeaderCase& c = GetParam();
  ribbon_.SetPictureBudget(ribbon_.PictureBytes() + c.pixel_bytes - 1);
  EXPECT_NE(RefusalOf([&] { ribbon_.DecodePicture(c.bytes); }).find("past their budget"),
            std::string::npos);
  // With room for it, the decoder gets to the pixels and finds them bad.
  ribbon_.SetPictureBudget(ribbon_.PictureBytes() + c.pixel_bytes);
  const std::string refusal = RefusalOf([&] { ribbon_.DecodePicture(c.bytes); });
  EXPECT_EQ(refusal.substr(0, 6), "30004 ");
  EXPECT_EQ(refusal.find("budget"), std::string::npos) << refusal;
}

INSTANTIATE_TEST_SUITE_P(Formats, HeaderRefusalTest,
                         ::testing::Values(HeaderCase{"Png", SpoiltPixels(GreyPng(8192, 8192)),
                                                      256 * kMiB},
                                           HeaderCase{"Gif", GifHeader(4096, 4096), 64 * kMiB}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BudgetCase {
  int64_t bytes;
  int error;  // 0: taken
};

class SetBudgetTest : public PictureBudgetTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(SetBudgetTest, TakesAPositiveBudgetOnly) {
  ribbon_.SetPictureBudget(123 * kMiB);
  const std::string refusal = RefusalOf([&] { ribbon_.SetPictureBudget(GetParam().bytes); });
  if (GetParam().error == 0) {
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(ribbon_.PictureBudget(), GetParam().bytes);
  } else {
    EXPECT_EQ(refusal.substr(0, 2), std::to_string(GetParam().error) + " ");
    EXPECT_EQ(ribbon_.PictureBudget(), 123 * kMiB);
  }
}

INSTANTIATE_TEST_SUITE_P(Budgets, SetBudgetTest,
                         ::testing::Values(BudgetCase{0, kErrInvalidArgument},
                                           BudgetCase{-1, kErrInvalidArgument},
                                           BudgetCase{INT64_MIN, kErrInvalidArgument},
                                           BudgetCase{1, 0}, BudgetCase{INT64_MAX, 0}));

TEST_F(PictureBudgetTest, DefaultsTo256MiBAndABudgetBelowTheSkinsRefusesTheNextPicture) {
  EXPECT_EQ(ribbon_.PictureBudget(), 256 * kMiB);
  EXPECT_GT(ribbon_.PictureBytes(), 0);  // the skins
  ribbon_.SetPictureBudget(1);
  EXPECT_EQ(RefusalOf([&] { ribbon_.DecodePicture(GreyPng(1, 1)); }).substr(0, 6), "30004 ");
}

// One list given to two ribbons counts against each of them, and a picture it names twice
// counts once.
TEST(SharedPictureBudgetTest, APictureCountsAgainstEveryRibbonHoldingIt) {
  ui::ImageList shared;
  ZelRibbon a, b;
  for (ZelRibbon* r : {&a, &b}) {
    r->UserControl_InitProperties();
    r->SetTheme(kThemeBlack);
  }
  const int64_t skins = a.PictureBytes();
  const ui::PicturePtr big = a.DecodePicture(GreyPng(2048, 2048));
  shared.Add(big);
  shared.Add(big);
  a.SetImageList(&shared);
  b.SetImageList(&shared);
  EXPECT_EQ(a.PictureBytes(), skins + 16 * kMiB);
  EXPECT_EQ(b.PictureBytes(), skins + 16 * kMiB);

  // A ribbon without room for the list refuses it and keeps the one it had.
  ui::ImageList small;
  ZelRibbon c;
  c.UserControl_InitProperties();
  c.SetTheme(kThemeBlack);
  c.SetImageList(&small);
  c.SetPictureBudget(skins + 16 * kMiB - 1);
  EXPECT_EQ(RefusalOf([&] { c.SetImageList(&shared); }).substr(0, 6), "30004 ");
  EXPECT_EQ(c.PictureBytes(), skins);
  c.SetPictureBudget(skins + 16 * kMiB);
  c.SetImageList(&shared);
  EXPECT_EQ(c.PictureBytes(), skins + 16 * kMiB);
}

}  // namespace
}  // namespace zel
