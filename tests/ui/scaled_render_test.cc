// Drawing at scales other than 1: the frame's size, pictures of several densities, blending
// of partial alpha, and the resampling filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/backends/headless_window.h"
#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/resample.h"
#include "ui/render/renderer.h"

namespace zel::ui {
namespace {

// Renders a small form off screen and compares single frame pixels with colours worked out by
// hand, packed with red in the low byte and alpha in the high one. The fixture owns the form, a
// grey control, a family of images and the renderer. A test places pictures, may set a scale,
// calls Render() and only then reads the frame, so a change made after Render() is not in the
// pixels it checks. The resampling tests call the filter directly, without a form. The last test
// goes the other way, sending pointer positions in frame pixels through a headless window.
constexpr uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return uint32_t{a} << 24 | uint32_t{b} << 16 | uint32_t{g} << 8 | r;
}
constexpr uint32_t kGrey = Rgba(50, 50, 50, 255);

PicturePtr Solid(int w, int h, uint32_t px) {
  return std::make_shared<const Picture>(w, h,
                                         std::vector<uint32_t>(static_cast<size_t>(w) * h, px));
}

// Layout is set in twips while the tests think in 1x pixels; this conversion does not involve the
// render scale.
float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// A 20 x 10 px (at 1x) form with one grey control over all of it.
class ScaledRenderTest : public ::testing::Test {
 protected:
  // The control covers the whole client area, so a pixel no picture touches reads as kGrey, the
  // background the blending cases are computed against.
  ScaledRenderTest() {
    form_.SetClientSize(Tw(20), Tw(10));
    control_.SetSize(Tw(20), Tw(10));
    control_.SetBackColor(Rgb(50, 50, 50));
    form_.AddControl(&control_);
  }

  // Always works on element 0, so a second call in the same test moves that element and swaps its
  // picture instead of adding another one.
  ImageElement& Image(int x, int y, PicturePtr picture) {
    ImageElement& e = images_(0);
    e.SetLeft(Tw(x));
    e.SetTop(Tw(y));
    e.SetPicture(std::move(picture));
    return e;
  }

  uint32_t At(int x, int y) { return renderer_.Frame().At(x, y); }

  Form form_;
  UserControl control_;
  // Built from the control's surface, so it has to stay declared after control_: members are
  // initialised in declaration order.
  ImageFamily images_{control_.GetSurface(), "Img"};
  Renderer renderer_{form_};
};

struct SizeCase {
  double scale;
  int width;
  int height;
};

// Found by gtest through the argument's namespace, so a failing case shows as "At1.25" instead of
// a dump of the struct's bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << "At" << c.scale; }

class FrameSizeTest : public ScaledRenderTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FrameSizeTest, IsTheClientSizeTimesTheScale) {
  renderer_.SetScale(GetParam().scale);
  renderer_.Render();
  EXPECT_EQ(renderer_.Frame().Width(), GetParam().width);
  EXPECT_EQ(renderer_.Frame().Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameSizeTest,
                         ::testing::Values(SizeCase{1, 20, 10}, SizeCase{1.25, 25, 13},
                                           SizeCase{1.5, 30, 15}, SizeCase{1.75, 35, 18},
                                           SizeCase{2, 40, 20}, SizeCase{2.5, 50, 25},
                                           SizeCase{3, 60, 30}));

TEST_F(ScaledRenderTest, ScaleOutsideTheRangeIsRefusedAndChangesNothing) {
  // NaN needs its own case because it compares false with both limits, so a check that only asks
  // "below the minimum or above the maximum" would let it through.
  for (double bad : {0.5, 4.5, 0.0, -1.0, std::nan("")}) {
    try {
      renderer_.SetScale(bad);
      // Records the failure without leaving the loop, so one accepted value does not keep the
      // others from being tried.
      ADD_FAILURE() << bad;
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), kErrInvalidArgument);
    }
  }
  EXPECT_EQ(renderer_.Scale(), 1);
}

TEST_F(ScaledRenderTest, DrawsTheVariantMadeForTheScalePixelForPixel) {
  const uint32_t red = Rgba(255, 0, 0, 255);
  const uint32_t blue = Rgba(0, 0, 255, 255);
  // The 2x drawing is not a blow-up of the 1x one: a blue pixel only it has.
  std::vector<uint32_t> dense(16, red);
  // Index 5 is 1 * 4 + 1, the pixel at (1, 1) of the 4 x 4 drawing. The picture starts at 1x pixel
  // (1, 1), which is frame pixel (2, 2), so the blue one must land on (3, 3).
  dense[5] = blue;
  Image(
      1, 1,
      CombineDensities({{1, Solid(2, 2, red)}, {2, std::make_shared<const Picture>(4, 4, dense)}}));
  renderer_.SetScale(2);
  renderer_.Render();
  EXPECT_EQ(At(2, 2), red);
  EXPECT_EQ(At(3, 3), blue);
  EXPECT_EQ(At(5, 5), red);
  EXPECT_EQ(At(6, 6), kGrey);  // the picture ends at its 1x size times two
  // The element's size follows the 1x variant, two pixels in twips, even though the 4 x 4 drawing
  // was the one drawn.
  EXPECT_EQ(images_(0).Width(), Tw(2));
}

// Two pixels at 1.5 make a box of 3 x 3, so (2, 2) is the last green pixel and (3, 3) is already
// background. The colour must come through exactly, because averaging equal pixels cannot change
// it.
TEST_F(ScaledRenderTest, PictureWithoutADenseVariantIsResampledIntoItsScaledBox) {
  Image(0, 0, Solid(2, 2, Rgba(0, 200, 0, 255)));
  renderer_.SetScale(1.5);
  renderer_.Render();
  EXPECT_EQ(At(0, 0), Rgba(0, 200, 0, 255));
  EXPECT_EQ(At(2, 2), Rgba(0, 200, 0, 255));
  EXPECT_EQ(At(3, 3), kGrey);
}

// A piece three 1x pixels wide, drawn for the scale: its outer columns are a frame's border.
PicturePtr Cap(double scale) {
  const uint32_t red = Rgba(255, 0, 0, 255), green = Rgba(0, 255, 0, 255);
  const uint32_t blue = Rgba(0, 0, 255, 255);
  // Red first column, blue last and green between, at whatever width is asked for, so a lost or
  // smeared outer column shows up as a wrong colour.
  auto drawing = [&](int w) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * 2, green);
    for (int y = 0; y < 2; ++y) px[y * w] = red, px[y * w + w - 1] = blue;
    return std::make_shared<const Picture>(w, 2, px);
  };
  // The dense drawing's width is 3 * scale rounded to the nearest pixel: 3.75 gives 4 at 1.25, 4.5
  // gives 5 at 1.5, and 5.25 gives 5 at 1.75.
  return CombineDensities({{1, drawing(3)}, {scale, drawing(static_cast<int>(3 * scale + 0.5))}});
}

class FractionalScaleTest : public ScaledRenderTest,
                            public ::testing::WithParamInterface<double> {};

// Where the element's edges round to one pixel fewer or more than the drawing, the drawing is
// fitted to them without losing either outer column.
TEST_P(FractionalScaleTest, PieceKeepsBothEdgesWhereverItsEdgesRound) {
  const double scale = GetParam();
  renderer_.SetScale(scale);
  // Shifting by one 1x pixel changes the fraction at which the edges fall. At 1.25 and left 2 they
  // lie at 2.5 and 6.25, so the box need not be as wide as the 4 pixel drawing.
  for (int left = 0; left < 4; ++left) {
    ImageElement& cap = Image(left, 0, Cap(scale));
    renderer_.Render();
    // The expected edges come from the element's own bounds, so the test does not repeat the
    // rounding rule. x1 is exclusive: x1 - 1 is the last column of the piece and x1 the first one
    // beside it.
    const PixelBox box = ToPixelBox(cap.GetBounds(), scale);
    SCOPED_TRACE(left);
    EXPECT_EQ(At(box.x0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(At(box.x1 - 1, 0), Rgba(0, 0, 255, 255));
    EXPECT_EQ(At(box.x1, 0), kGrey);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, FractionalScaleTest, ::testing::Values(1.25, 1.5, 1.75, 2.5, 3),
                         [](const ::testing::TestParamInfo<double>& info) {
                           // A test name cannot hold a dot, so 1.25 becomes "At1_25".
                           std::ostringstream name;
                           name << "At" << info.param;
                           std::string text = name.str();
                           std::replace(text.begin(), text.end(), '.', '_');
                           return text;
                         });

struct BlendCase {
  std::string name;
  uint32_t source;
  uint32_t expected;  // over the grey control
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class AlphaBlendTest : public ScaledRenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(AlphaBlendTest, SourceOverTheFrame) {
  // One pixel of the tested alpha beside an opaque one, so that the picture is not uniform.
  Image(1, 1,
        std::make_shared<const Picture>(
            2, 1, std::vector<uint32_t>{GetParam().source, Rgba(1, 2, 3, 255)}));
  renderer_.Render();
  EXPECT_EQ(At(1, 1), GetParam().expected);
  EXPECT_EQ(At(2, 1), Rgba(1, 2, 3, 255));
}

// Faint comes to (255 * 1 + 50 * 254) / 255 = 50.8, so it must read 51; cutting off the fraction
// would leave the grey unchanged. Half needs rounding too, since 50 * 127 / 255 is 24.9.
INSTANTIATE_TEST_SUITE_P(
    Alphas, AlphaBlendTest,
    ::testing::Values(BlendCase{"Opaque", Rgba(250, 0, 0, 255), Rgba(250, 0, 0, 255)},
                      BlendCase{"Transparent", Rgba(250, 0, 0, 0), kGrey},
                      // (250 * 128 + 50 * 127) / 255 and 50 * 127 / 255, rounded
                      BlendCase{"Half", Rgba(250, 0, 0, 128), Rgba(150, 25, 25, 255)},
                      BlendCase{"Faint", Rgba(255, 255, 255, 1), Rgba(51, 51, 51, 255)}));

// A single source column is stretched over frame columns 2 to 7, so any difference along a row
// would come from the stretching. Rows keep their height, which keeps the half transparent row
// apart from the opaque one below it.
TEST_F(ScaledRenderTest, StretchedSoftEdgeBlendsEveryPixelOfItsRowAlike) {
  ImageElement& e =
      Image(2, 2,
            std::make_shared<const Picture>(
                1, 2, std::vector<uint32_t>{Rgba(250, 0, 0, 128), Rgba(1, 2, 3, 255)}));
  e.SetStretch(true);
  e.SetWidth(Tw(6));
  e.SetHeight(Tw(2));
  renderer_.Render();
  for (int x = 2; x < 8; ++x) {
    EXPECT_EQ(At(x, 2), Rgba(150, 25, 25, 255)) << x;
    EXPECT_EQ(At(x, 3), Rgba(1, 2, 3, 255)) << x;
  }
  EXPECT_EQ(At(8, 2), kGrey);
}

TEST_F(ScaledRenderTest, PartlyTransparentPictureHidesNothingUnderIt) {
  ImageElement& below = images_(0);
  below.SetPicture(Solid(4, 4, Rgba(0, 0, 200, 255)));
  images_.Load(1);
  ImageElement& above = images_(1);
  above.SetVisible(true);
  above.SetPicture(Solid(4, 4, Rgba(200, 0, 0, 128)));
  // The translucent picture has to be in front: behind the opaque blue one it would not show, and
  // the pixel would be plain blue.
  above.ZOrder(0);
  renderer_.Render();
  // Red is 200 * 128 / 255 = 100.4 and blue 200 * 127 / 255 = 99.6. Had the lower picture been
  // skipped as covered, the grey control would show through instead.
  EXPECT_EQ(At(1, 1), Rgba(100, 0, 100, 255));
}

// --- the resampling filter

TEST(ResampleTest, ShrinkingAveragesEverySourcePixel) {
  const Picture checker(
      2, 2,
      {Rgba(0, 0, 0, 255), Rgba(255, 255, 255, 255), Rgba(255, 255, 255, 255), Rgba(0, 0, 0, 255)});
  const std::vector<uint32_t> one = ResamplePixels(checker, 1, 1);
  // Two black and two white pixels average to 127.5, which rounds up to 128.
  EXPECT_EQ(one[0], Rgba(128, 128, 128, 255));
}

// Colours have to be weighted by alpha. The clear pixel then adds nothing and red stays 255, while
// alpha alone averages to 127.5 and rounds to 128; a plain average would halve the red as well.
TEST(ResampleTest, TransparentNeighboursLendNoColourToAnEdge) {
  const Picture edge(2, 1, {Rgba(255, 0, 0, 255), Rgba(0, 0, 0, 0)});
  const std::vector<uint32_t> one = ResamplePixels(edge, 1, 1);
  EXPECT_EQ(one[0] & 0x00FFFFFFu, 0x0000FFu) << "red, not darkened towards black";
  EXPECT_EQ(one[0] >> 24, 128u);
}

TEST(ResampleTest, EnlargingAnOpaquePictureKeepsItOpaqueAndBlendsBetweenPixels) {
  const Picture two(2, 1, {Rgba(0, 0, 0, 255), Rgba(200, 200, 200, 255)});
  const PicturePtr big = Resample(two, 8, 1);
  EXPECT_TRUE(big->IsOpaque());
  EXPECT_EQ(big->At(0, 0), Rgba(0, 0, 0, 255));
  EXPECT_EQ(big->At(7, 0), Rgba(200, 200, 200, 255));
  // Column 3 falls between the two source centres. Only its limits are checked, so the filter's
  // exact weights may change without breaking the test.
  const uint32_t middle = big->At(3, 0) & 0xFF;
  EXPECT_GT(middle, 0u);
  EXPECT_LT(middle, 200u);
}

// --- pointer input at a scale reaches the same elements as at 1x

TEST(ScaledWindowTest, PointerInFramePixelsIsRoutedInOneXPixels) {
  Form form;
  form.SetClientSize(Tw(40), Tw(60));
  UserControl control;
  control.SetSize(Tw(40), Tw(60));
  form.AddControl(&control);
  LabelFamily labels(control.GetSurface(), "Tip");
  LabelElement& label = labels(0);
  label.SetLeft(Tw(20));
  label.SetWidth(Tw(10));
  label.SetHeight(Tw(10));
  label.SetToolTipText("here");
  HeadlessWindow window(form);
  window.SetScale(2);
  EXPECT_EQ(window.Frame().Width(), 80);
  // Without the division by 2, both 39 and 41 would lie past the label's right edge at 1x pixel
  // 30, and the second move would show no tooltip.
  window.MoveTo(39, 5);  // 1x pixel 19: left of the label
  // Waits as long as the second move does, so the missing tooltip is due to the position and not
  // to too little time.
  window.Wait(1000);
  EXPECT_FALSE(window.GetTooltip().Visible());
  window.MoveTo(41, 5);  // 1x pixel 20
  window.Wait(1000);
  ASSERT_TRUE(window.GetTooltip().Visible());
  EXPECT_EQ(window.GetTooltip().Rect().y0, 2 * 10 + 2 * Tooltip::kGap)
      << "under the label, the label and the gap both at 2x";
  EXPECT_LE(window.GetTooltip().Rect().x1, 80) << "inside the frame at 2x";
}

}  // namespace
}  // namespace zel::ui
