// The other looks of a picture, made from its own pixels: dimmed (grey, lifted and faded, so
// what lies under it shows through, also after a repaint of just its area), deepened, greys in
// a tone, and a divider across an image in the colour of the picture's top edge.
#include "ui/render/picture_look.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/user_control.h"
#include "ui/render/renderer.h"

namespace zel::ui {
namespace {

// Alpha goes into the top byte, above the colour from Rgb, which keeps red in the lowest byte:
// Px(1, 2, 3) is 0xFF030201.
constexpr uint32_t Px(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return static_cast<uint32_t>(a) << 24 | Rgb(r, g, b);
}
uint8_t R(uint32_t p) { return p & 0xFF; }
uint8_t G(uint32_t p) { return (p >> 8) & 0xFF; }
uint8_t B(uint32_t p) { return (p >> 16) & 0xFF; }
uint8_t A(uint32_t p) { return p >> 24; }

// The model measures in twips, 15 to a pixel, so Tw(4) is 60.
float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

struct PixelCase {
  const char* name;
  uint32_t in;
  PictureLook look;
  // A function instead of one expected value, so a case can state a relation between channels and
  // leave the exact shade open.
  std::function<void(uint32_t)> check;
};
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class PixelInLookTest : public testing::TestWithParam<PixelCase> {};

TEST_P(PixelInLookTest, Gives) { GetParam().check(PixelInLook(GetParam().in, GetParam().look)); }

INSTANTIATE_TEST_SUITE_P(
    Pixels, PixelInLookTest,
    testing::ValuesIn(std::vector<PixelCase>{
        {"NormalIsUnchanged", Px(10, 200, 30), PictureLook::kNormal,
         [](uint32_t p) { EXPECT_EQ(p, Px(10, 200, 30)); }},
        {"TransparentStaysTransparent", 0x00123456u, PictureLook::kDimmed,
         [](uint32_t p) { EXPECT_EQ(p, 0x00123456u); }},
        {"DimmedIsGreyLighterAndFaded", Px(200, 40, 40), PictureLook::kDimmed,
         [](uint32_t p) {
           EXPECT_EQ(R(p), G(p));
           EXPECT_EQ(G(p), B(p));
           // The right side is the weighted grey of the input, (59800 + 23480 + 4560) / 1000 = 87,
           // so a grey conversion that does not lighten fails here.
           EXPECT_GT(R(p), (299 * 200 + 587 * 40 + 114 * 40) / 1000);
           EXPECT_GT(A(p), 0);
           // The input is opaque, so an alpha from 1 to 159 shows that the look itself fades the
           // pixel.
           EXPECT_LT(A(p), 160);
         }},
        {"DimmedKeepsLightnessOrder", Px(0, 0, 0), PictureLook::kDimmed,
         [](uint32_t p) {
           // Lightening must not flatten the picture into one grey: black still has to end darker
           // than white does.
           EXPECT_LT(R(p), R(PixelInLook(Px(255, 255, 255), PictureLook::kDimmed)));
         }},
        {"DeepenedMovesAwayFromWhiteAndKeepsAlpha", Px(204, 224, 248, 200), PictureLook::kDeepened,
         [](uint32_t p) {
           EXPECT_LT(R(p), 204);
           EXPECT_LT(G(p), 224);
           EXPECT_LT(B(p), 248);
           EXPECT_GT(B(p), R(p));  // still blue
           EXPECT_EQ(A(p), 200);
         }},
        {"DeepenedWhiteStaysWhite", Px(255, 255, 255), PictureLook::kDeepened,
         [](uint32_t p) { EXPECT_EQ(p, Px(255, 255, 255)); }},
    }),
    [](const testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

// An opaque piece, such as a launcher drawn on its band, dimmed: only what differs from its
// corner changes, so it shows no box of its own; a piece drawn in greys shows in its tone.
TEST(InLookTest, DimmedOpaquePieceKeepsItsBackground) {
  const uint32_t band = Px(61, 61, 61), glyph = Px(230, 230, 230);
  const Picture piece(2, 1, {band, glyph});
  const PicturePtr dimmed = InLook(piece, PictureLook::kDimmed);
  EXPECT_EQ(dimmed->At(0, 0), band);
  EXPECT_EQ(dimmed->At(1, 0), PixelInLook(glyph, PictureLook::kDimmed));
}

TEST(InLookTest, GreysShowInTheTone) {
  const Tone tone{Rgb(200, 220, 250), Rgb(20, 60, 120)};
  EXPECT_EQ(PixelInTone(Px(255, 255, 255), tone), Px(200, 220, 250));
  EXPECT_EQ(PixelInTone(Px(0, 0, 0, 90), tone), Px(20, 60, 120, 90)) << "opacity kept";
  const uint32_t mid = PixelInTone(Px(128, 128, 128), tone);
  EXPECT_GT(R(mid), 20);
  EXPECT_LT(R(mid), 200);
  EXPECT_EQ(BeforeDeepening(Rgb(255, 255, 255)), Rgb(255, 255, 255));
  const uint32_t deep =
      PixelInLook(0xFF000000u | BeforeDeepening(Rgb(186, 214, 245)), PictureLook::kDeepened);
  EXPECT_NEAR(R(deep), 186, 1);
  EXPECT_NEAR(G(deep), 214, 1);
  EXPECT_NEAR(B(deep), 245, 1);
}

// A 20 x 10 px form: a red stretched background and above it a 6 x 4 px image of a picture
// whose top row is green and the rest white.
class LookRenderTest : public testing::Test {
 protected:
  // Rendering once here gets the first, whole paint out of the way, so the Render calls in the
  // tests can repaint in part. The image ends up on form pixels 4..9 by 2..5.
  LookRenderTest() {
    form_.SetClientSize(Tw(20), Tw(10));
    control_.SetSize(Tw(20), Tw(10));
    form_.AddControl(&control_);
    back_(0).SetStretch(true);
    back_(0).SetPicture(Solid(1, 1, Px(200, 0, 0)));
    back_(0).SetWidth(Tw(20));
    back_(0).SetHeight(Tw(10));
    std::vector<uint32_t> px(6 * 4, Px(255, 255, 255));
    // Pixels are stored row by row from the top, so the first six entries are the top row.
    for (int x = 0; x < 6; ++x) px[x] = Px(0, 160, 0);
    image_(0).SetPicture(std::make_shared<const Picture>(6, 4, std::move(px)));
    image_(0).SetLeft(Tw(4));
    image_(0).SetTop(Tw(2));
    renderer_.Render();
  }
  static PicturePtr Solid(int w, int h, uint32_t px) {
    return std::make_shared<const Picture>(w, h,
                                           std::vector<uint32_t>(static_cast<size_t>(w) * h, px));
  }
  // Alpha is forced to 255 so that comparisons with Px look at the colour alone.
  uint32_t At(int x, int y) const { return renderer_.Frame().At(x, y) | 0xFF000000u; }

  // The declaration order matters: the families are built on the control's surface and the
  // renderer on the form, and destruction runs the other way round.
  Form form_;
  UserControl control_;
  ImageFamily back_{control_.GetSurface(), "Back"};
  ImageFamily image_{control_.GetSurface(), "Image"};
  Renderer renderer_{form_};
};

TEST_F(LookRenderTest, ADimmedPictureLetsTheBackgroundShowThroughAfterARepaintOfItsArea) {
  // Form pixel (5, 4) is image pixel (1, 2), below the green row and therefore white.
  EXPECT_EQ(At(5, 4), Px(255, 255, 255));
  image_(0).SetLook(PictureLook::kDimmed);
  renderer_.Render();
  const uint32_t p = At(5, 4);
  // A grey pixel has equal channels, so any excess of red has to come from the background.
  EXPECT_GT(R(p), G(p)) << "the red background shows through";
  // The background has no green at all, so green here can only come from the picture.
  EXPECT_GT(G(p), 0) << "the grey picture is over it";
  image_(0).SetLook(PictureLook::kNormal);
  renderer_.Render();
  EXPECT_EQ(At(5, 4), Px(255, 255, 255));
}

TEST_F(LookRenderTest, ADividerIsALineInTheTopEdgeColourAtItsOffset) {
  image_(0).SetDivider(Tw(2));
  renderer_.Render();
  // The image starts at row 2 and the divider lies 2 px down, which gives row 4, across the
  // image's columns 4..9.
  for (int x = 4; x < 10; ++x) EXPECT_EQ(At(x, 4), Px(0, 160, 0)) << x;
  EXPECT_EQ(At(5, 3), Px(255, 255, 255));
  EXPECT_EQ(At(5, 5), Px(255, 255, 255));
  EXPECT_EQ(At(10, 4), Px(200, 0, 0)) << "not beyond the image";
  renderer_.SetScale(2);
  renderer_.Render();
  // At 2x, row 4 becomes rows 8 and 9, and the image spans columns 8..19, so x = 10 is now inside
  // it.
  EXPECT_EQ(At(10, 8), Px(0, 160, 0));
  EXPECT_EQ(At(10, 9), Px(0, 160, 0)) << "two pixels thick at 2x";
  EXPECT_NE(At(10, 10), Px(0, 160, 0));
  EXPECT_NE(At(10, 7), Px(0, 160, 0));
}

}  // namespace
}  // namespace zel::ui
