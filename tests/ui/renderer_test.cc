/*
 * Checks how a form, its controls and their images and labels become pixels in a frame. The first
 * tests take the two conversions everything rests on, twips to pixels and colours to pixels. The
 * next ones draw small scenes and read single pixels, which means nothing until Render has run.
 * The last group keeps one renderer across changes and compares it with a new one, since Render
 * repaints only what it must and returns the rectangles it touched. Elements are placed from their
 * control's corner, but frame pixels are counted from the form's.
 */
#include "ui/render/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/render/system_colors.h"

namespace zel::ui {
namespace {

// An opaque frame pixel: full alpha in the top byte over a colour made by Rgb, so expected pixels
// can be compared whole.
constexpr uint32_t Px(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | Rgb(r, g, b); }
constexpr uint32_t kClear = 0x00000000u;  // a transparent picture pixel

// The pixels go row by row from the top left, and the list must hold w * h of them.
PicturePtr MakePicture(int w, int h, std::vector<uint32_t> px) {
  return std::make_shared<const Picture>(w, h, std::move(px));
}

PicturePtr Solid(int w, int h, uint32_t px) {
  return MakePicture(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, px));
}

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// --- the one twips-to-pixels mapping

struct MappingCase {
  float twips;
  int pixel;
};

void PrintTo(const MappingCase& c, std::ostream* os) {
  *os << c.twips << "_twips_to_pixel_" << c.pixel;
}

class TwipsToPixelTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(TwipsToPixelTest, RoundsHalfUp) {
  EXPECT_EQ(TwipsToPixel(GetParam().twips), GetParam().pixel) << GetParam().twips;
}

// The edges fall at half pixels, 15 twips being one pixel. 7.5 is exactly 0.5 and goes up to 1,
// and -7.5 is -0.5 and also goes up, to 0, while -7.6 falls to -1. Huge values stop at 2^28 either
// way, so later pixel arithmetic has room in an int, and a value that is not a number becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Edges, TwipsToPixelTest,
    ::testing::Values(MappingCase{0, 0}, MappingCase{7.4f, 0}, MappingCase{7.5f, 1},
                      MappingCase{15, 1}, MappingCase{22.4f, 1}, MappingCase{22.5f, 2},
                      MappingCase{-7.5f, 0}, MappingCase{-7.6f, -1}, MappingCase{-390, -26},
                      MappingCase{30720, 2048}, MappingCase{1e30f, 1 << 28},
                      MappingCase{-1e30f, -(1 << 28)}, MappingCase{std::nanf(""), 0}));

// Each edge is rounded by itself instead of the width. The first box is 14 twips high, and its
// lower edge rounds to pixel 1. The second box has its edges at 8 and 14, which both round to 1,
// so nothing lies between them.
TEST(ToPixelBoxTest, SpansLeftEdgePixelToRightEdgePixelExclusive) {
  // 7.5 .. 37.5 twips: edges at pixels 1 and 3, so two pixels wide.
  EXPECT_EQ(ToPixelBox({7.5f, 0, 30, 14}), (PixelBox{1, 0, 3, 1}));
  // Less than half a pixel wide on both sides of a pixel edge draws nothing.
  EXPECT_TRUE(ToPixelBox({8, 8, 6, 6}).Empty());
}

// --- system colours, resolved in one table

struct ColorCase {
  Color color;
  uint32_t pixel;
};

void PrintTo(const ColorCase& c, std::ostream* os) {
  *os << "colour_" << std::hex << std::uppercase << c.color << "_to_" << c.pixel;
}

class ResolveColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ResolveColorTest, Resolves) { EXPECT_EQ(ResolveColor(GetParam().color), GetParam().pixel); }

// With the top bit set, the low bits pick an entry from the table; index 0x63 has none and gets
// the same grey as 0x0F. Without it the value is a plain colour with red in the lowest byte, so
// 0x00FF8040 has red 0x40 and blue 0xFF, and other bits above the colour are ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolveColorTest,
    ::testing::Values(ColorCase{0x80000005u, Px(255, 255, 255)},
                      ColorCase{0x80000008u, Px(0, 0, 0)},
                      ColorCase{0x8000000Fu, Px(240, 240, 240)},
                      ColorCase{0x80000012u, Px(0, 0, 0)}, ColorCase{0x80000017u, Px(0, 0, 0)},
                      ColorCase{0x80000018u, Px(255, 255, 225)},
                      ColorCase{0x80000063u, Px(240, 240, 240)},  // unknown: fallback
                      ColorCase{0x00464646u, Px(0x46, 0x46, 0x46)},
                      ColorCase{0x00FF8040u, Px(0x40, 0x80, 0xFF)},  // BBGGRR
                      ColorCase{0x7F0000FFu, Px(255, 0, 0)}));       // stray high bits

// --- compositing

// A 20 x 10 px form with one control covering 2..18 x 2..8.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    form_.SetClientSize(Tw(20), Tw(10));
    form_.SetBackColor(Rgb(10, 10, 10));
    control_.SetLeft(Tw(2));
    control_.SetTop(Tw(2));
    control_.SetSize(Tw(16), Tw(6));
    control_.SetBackColor(Rgb(50, 50, 50));
    form_.AddControl(&control_);
  }

  // Places image 0 at a pixel of the control, not of the form; the control starts at 2,2, so add 2
  // to find it with At. The width and height are used only for a stretched image.
  ImageElement& Image(int x, int y, PicturePtr picture, bool stretch = false, int w = 0,
                      int h = 0) {
    ImageElement& e = images_(0);
    e.SetStretch(stretch);
    e.SetLeft(Tw(x));
    e.SetTop(Tw(y));
    e.SetPicture(std::move(picture));
    if (stretch) {
      e.SetWidth(Tw(w));
      e.SetHeight(Tw(h));
    }
    return e;
  }

  // Takes pixels of the form and shows the frame as the last Render left it.
  uint32_t At(int x, int y) { return renderer_.Frame().At(x, y); }

  Form form_;
  UserControl control_;
  ImageFamily images_{control_.GetSurface(), "Img"};
  LabelFamily labels_{control_.GetSurface(), "Lbl"};
  // Built before the constructor body gives the form its size, so the renderer has to take up the
  // size when it renders. AlignTest depends on this as well when it enlarges the form.
  Renderer renderer_{form_};
};

TEST_F(RenderTest, FormPictureOverBackColorAndUnderControls) {
  // The first label and image exist as soon as their families do, so a test hides those it does
  // not use to keep them out of the pixels it reads.
  labels_(0).SetVisible(false);
  images_(0).SetVisible(false);
  form_.SetPicture(MakePicture(3, 1, {Px(1, 2, 3), kClear, Px(4, 5, 6)}));
  renderer_.Render();
  EXPECT_EQ(At(0, 0), Px(1, 2, 3));
  EXPECT_EQ(At(1, 0), Px(10, 10, 10));  // transparent: the form's colour shows
  EXPECT_EQ(At(2, 0), Px(4, 5, 6));
  EXPECT_EQ(At(3, 0), Px(10, 10, 10));
  EXPECT_EQ(At(2, 2), Px(50, 50, 50));  // the control covers the form
  // The control spans 2..18 x 2..8 with the far edges exclusive, so this is the first pixel past
  // its corner.
  EXPECT_EQ(At(18, 8), Px(10, 10, 10));
}

// Control pixel 14,4 is form pixel 16,6, and the control ends at 18,8, so only the upper left 2 x
// 2 of the picture can show. Its transparent pixel, second in the first row, falls on 17,6.
TEST_F(RenderTest, ImageKeepsTransparentPixelsAndIsClippedToItsControl) {
  labels_(0).SetVisible(false);
  // 4 x 4 at control (14, 4), so its right half and bottom half lie outside the control.
  Image(
      14, 4,
      MakePicture(4, 4,
                  {Px(9, 0, 0), kClear, Px(9, 0, 0), Px(9, 0, 0),  //
                   Px(9, 0, 0), Px(9, 0, 0), Px(9, 0, 0), Px(9, 0, 0), Px(9, 0, 0), Px(9, 0, 0),
                   Px(9, 0, 0), Px(9, 0, 0), Px(9, 0, 0), Px(9, 0, 0), Px(9, 0, 0), Px(9, 0, 0)}));
  renderer_.Render();
  EXPECT_EQ(At(16, 6), Px(9, 0, 0));
  EXPECT_EQ(At(17, 6), Px(50, 50, 50));  // the transparent pixel
  EXPECT_EQ(At(17, 7), Px(9, 0, 0));
  EXPECT_EQ(At(18, 6), Px(10, 10, 10));  // right of the control: the form
  EXPECT_EQ(At(16, 8), Px(10, 10, 10));  // under the control
}

// The centres of the five pixels map to 0.2, 0.6, 1.0, 1.4 and 1.8 in the two-pixel source, which
// picks 0 0 1 1 1.
TEST_F(RenderTest, StretchedImageScalesByNearestNeighbour) {
  labels_(0).SetVisible(false);
  Image(0, 0, MakePicture(2, 1, {Px(200, 0, 0), Px(0, 200, 0)}), true, 5, 2);
  renderer_.Render();
  // Each destination pixel takes the source pixel under its centre: 0 0|1 1 1 at 5 wide
  // (the middle one's centre is exactly on the source edge).
  const std::vector<uint32_t> row = {Px(200, 0, 0), Px(200, 0, 0), Px(0, 200, 0),
                                     Px(0, 200, 0), Px(0, 200, 0), Px(50, 50, 50)};
  // Goes one row and one column past the 5 x 2 image, so that drawing too far is caught as well.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(At(2 + x, 2 + y), y < 2 ? row[x] : Px(50, 50, 50)) << x << "," << y;
    }
  }
}

TEST_F(RenderTest, ImagesThatDrawNothing) {
  labels_(0).SetVisible(false);
  ImageElement& e = Image(0, 0, Solid(2, 2, Px(1, 1, 1)), true, 4, 4);
  // Zeroed after the helper has stretched the image to 4 x 4, so it has a picture and is visible
  // but has no width.
  e.SetWidth(0);
  images_.Load(1);
  images_(1).SetPicture(nullptr);
  images_(1).SetWidth(Tw(4));
  images_(1).SetHeight(Tw(4));
  images_(1).SetVisible(true);
  images_.Load(2);
  images_(2).SetPicture(Solid(2, 2, Px(1, 1, 1)));
  images_(2).SetStretch(true);
  images_(2).SetHeight(-Tw(3));
  images_(2).SetVisible(true);
  images_.Load(3);  // absurd geometry: far away, and spanning everything but not a number
  images_(3).SetPicture(Solid(2, 2, Px(1, 1, 1)));
  images_(3).SetStretch(true);
  // Left plus width is 6e38, more than the largest float, about 3.4e38, so the right edge
  // overflows to infinity in float arithmetic. The drawing has to come through that without
  // touching a pixel.
  images_(3).SetLeft(3e38f);
  images_(3).SetWidth(3e38f);
  images_(3).SetVisible(true);
  images_.Load(4);
  images_(4).SetPicture(Solid(2, 2, Px(1, 1, 1)));
  images_(4).SetStretch(true);
  images_(4).SetTop(std::nanf(""));
  images_(4).SetVisible(true);
  renderer_.Render();
  // Scans the whole of the control, since a wrongly clamped image could turn up anywhere, and
  // stops at the first bad pixel.
  for (int y = 2; y < 8; ++y) {
    for (int x = 2; x < 18; ++x) ASSERT_EQ(At(x, y), Px(50, 50, 50)) << x << "," << y;
  }
}

TEST_F(RenderTest, LabelsFillWhenOpaqueAndDrawTextInForeColor) {
  images_(0).SetVisible(false);
  LabelElement& l = labels_(0);
  l.SetLeft(0);
  l.SetTop(0);
  l.SetWidth(Tw(16));
  l.SetHeight(Tw(6));
  // With no text in the way, both corners of the label must show the pure fill colour.
  l.SetCaption("");
  l.SetBackStyle(BackStyle::kOpaque);
  l.SetBackColor(Rgb(0, 0, 200));
  renderer_.Render();
  EXPECT_EQ(At(2, 2), Px(0, 0, 200));
  EXPECT_EQ(At(17, 7), Px(0, 0, 200));

  l.SetBackStyle(BackStyle::kTransparent);
  l.SetForeColor(Rgb(255, 255, 0));
  l.SetCaption("W");
  renderer_.Render();
  // Counts only pixels of the full text colour. The blended ones at the edges of the letter depend
  // on the font, so they are checked for their place and not for their value.
  int ink = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      const uint32_t p = At(x, y);
      if (p == Px(255, 255, 0)) ++ink;
      const bool background = p == Px(50, 50, 50) || p == Px(10, 10, 10);
      // Blended pixels lie between the background and the ink, inside the label only.
      if (!background) {
        EXPECT_TRUE(x >= 2 && x < 18 && y >= 2 && y < 8) << x << "," << y;
      }
    }
  }
  EXPECT_GT(ink, 0);
}

// --- alignment: where the ink of a one-line caption starts and ends

struct AlignCase {
  const char* name;
  Alignment alignment;
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

// Takes the form, control and renderer of RenderTest and adds the parameter to them.
class AlignTest : public RenderTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, PlacesTheLineInTheLabelWidth) {
  // The 20 x 10 scene is too small to tell the alignments apart. Here the label covers form pixels
  // 2..102 x 2..22, which are the bounds of the scan below.
  form_.SetClientSize(Tw(120), Tw(30));
  control_.SetSize(Tw(116), Tw(26));
  images_(0).SetVisible(false);
  LabelElement& l = labels_(0);
  l.SetBackStyle(BackStyle::kTransparent);
  l.SetForeColor(Rgb(255, 255, 255));
  l.SetFont({"Verdana", 9.75f, false});
  l.SetCaption("IIII");
  l.SetLeft(0);
  l.SetTop(0);
  l.SetWidth(Tw(100));
  l.SetHeight(Tw(20));
  l.SetAlignment(GetParam().alignment);
  renderer_.Render();
  // Start values no pixel can have: if nothing was drawn, first stays above last and the assertion
  // after the loop fails instead of the gaps passing by chance.
  int first = 1000, last = -1;
  for (int y = 2; y < 22; ++y) {
    for (int x = 2; x < 102; ++x) {
      // Any pixel that is not the control's background counts, so the blended edges of the letters
      // belong to the line.
      if (At(x, y) != Px(50, 50, 50)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  ASSERT_GE(last, first);
  // The label's first pixel is 2 and its last 101, so ink touching a side has a gap of 0. The
  // limits below leave a few pixels for the blank space beside the letters.
  const int left_gap = first - 2;
  const int right_gap = 101 - last;
  switch (GetParam().alignment) {
    case Alignment::kLeft:
      EXPECT_LT(left_gap, 4);
      EXPECT_GT(right_gap, 50);
      break;
    case Alignment::kRight:
      EXPECT_LT(right_gap, 4);
      EXPECT_GT(left_gap, 50);
      break;
    case Alignment::kCenter:
      EXPECT_NEAR(left_gap, right_gap, 3);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(All, AlignTest,
                         ::testing::Values(AlignCase{"left", Alignment::kLeft},
                                           AlignCase{"right", Alignment::kRight},
                                           AlignCase{"center", Alignment::kCenter}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- partial repaint

// Two overlapping controls with images and labels, changed step by step.
class PartialRepaintTest : public ::testing::Test {
 public:
  // The controls overlap at 30..40 x 10..30, so a change in the lower one also has to be composed
  // again under the upper. Image 0 is set up before the loads because the others start as copies
  // of it.
  PartialRepaintTest() {
    form_.SetClientSize(Tw(64), Tw(40));
    form_.SetBackColor(Rgb(20, 30, 40));
    form_.SetPicture(MakePicture(2, 2, {Px(1, 2, 3), kClear, Px(4, 5, 6), Px(7, 8, 9)}));
    a_.SetSize(Tw(40), Tw(30));
    a_.SetBackColor(Rgb(60, 60, 60));
    b_.SetLeft(Tw(30));
    b_.SetTop(Tw(10));
    b_.SetSize(Tw(30), Tw(26));
    b_.SetBackColor(Rgb(90, 20, 20));
    form_.AddControl(&a_);
    form_.AddControl(&b_);
    images_(0).SetStretch(true);
    images_(0).SetPicture(MakePicture(2, 2, {Px(255, 0, 0), kClear, Px(0, 255, 0), Px(0, 0, 255)}));
    images_(0).SetLeft(Tw(3));
    images_(0).SetTop(Tw(3));
    images_(0).SetWidth(Tw(17));
    images_(0).SetHeight(Tw(9));
    for (int i = 1; i <= 3; ++i) {
      images_.Load(i);
      // At 4.5, 8.5 and 12.5 px, the edges sit where rounding decides the pixel, so a repaint that
      // rounded differently from the drawing would leave a stray column.
      images_(i).SetLeft(Tw(4 * i) + 7.5f);  // half pixels on purpose
      images_(i).SetVisible(true);
    }
    labels_(0).SetCaption("Ab\r\ncd");
    labels_(0).SetLeft(Tw(10));
    labels_(0).SetTop(Tw(8));
    labels_(0).SetWidth(Tw(24));
    labels_(0).SetHeight(Tw(30));
    labels_(0).SetForeColor(Rgb(255, 255, 255));
    labels_(0).SetBackStyle(BackStyle::kTransparent);
    other_(0).SetCaption("xy");
    other_(0).SetBackColor(Rgb(0, 0, 120));
    // Starts 5 px left of its control, so the label is clipped from the first frame on.
    other_(0).SetLeft(-Tw(5));
    other_(0).SetTop(Tw(2));
    other_(0).SetWidth(Tw(20));
    other_(0).SetHeight(Tw(14));
  }

  Form form_;
  UserControl a_;
  UserControl b_;
  ImageFamily images_{a_.GetSurface(), "Img"};
  LabelFamily labels_{a_.GetSurface(), "Lbl"};
  LabelFamily other_{b_.GetSurface(), "Other"};
};

// The change is a function outside the fixture, which is why the fixture's members are public.
struct Step {
  const char* what;
  std::function<void(PartialRepaintTest&)> change;
};

// The steps build on each other: one renderer lives through them all, so an error left by one step
// would be carried into the next. New steps therefore belong at the end, or the later ones start
// from a different scene.
TEST_F(PartialRepaintTest, EqualsAFullRepaintAfterEveryChange) {
  const std::vector<Step> steps = {
      {"move a stretched image", [](auto& t) { t.images_(0).SetLeft(Tw(6)); }},
      {"shrink it", [](auto& t) { t.images_(0).SetWidth(Tw(5) + 3); }},
      {"hide an image", [](auto& t) { t.images_(2).SetVisible(false); }},
      {"bring the label to the front", [](auto& t) { t.labels_(0).ZOrder(0); }},
      {"send an image to the back", [](auto& t) { t.images_(1).ZOrder(1); }},
      {"change the caption", [](auto& t) { t.labels_(0).SetCaption("Z\r\nyx\r\nw"); }},
      {"make the label opaque", [](auto& t) { t.labels_(0).SetBackStyle(BackStyle::kOpaque); }},
      {"right-align it", [](auto& t) { t.labels_(0).SetAlignment(Alignment::kRight); }},
      {"push an element half out", [](auto& t) { t.other_(0).SetLeft(Tw(22)); }},
      {"unload an image", [](auto& t) { t.images_.Unload(3); }},
      {"swap a picture", [](auto& t) { t.images_(1).SetPicture(Solid(3, 5, Px(9, 9, 9))); }},
      {"move a control", [](auto& t) { t.b_.SetLeft(Tw(28)); }},
      {"recolour the form", [](auto& t) { t.form_.SetBackColor(Rgb(1, 1, 1)); }},
      {"recolour a label", [](auto& t) { t.other_(0).SetForeColor(Rgb(0, 255, 0)); }},
  };
  Renderer partial(form_);
  partial.Render();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // A copy and not a reference, because the next Render draws into the same frame.
    const Framebuffer before = partial.Frame();
    step.change(*this);
    const std::vector<PixelBox> rects = partial.Render();
    // A new renderer has no earlier frame to build on and paints the whole form, which makes it
    // the reference for the partial one.
    Renderer full(form_);
    full.Render();
    ASSERT_EQ(partial.Frame().Pixels(), full.Frame().Pixels());
    // What changed lies in the reported rectangles, so presenting only them is enough.
    const Framebuffer& after = partial.Frame();
    for (int y = 0; y < after.Height(); ++y) {
      for (int x = 0; x < after.Width(); ++x) {
        // Only one direction is checked: every changed pixel must be reported, but a rectangle may
        // also cover pixels that stayed the same.
        if (after.At(x, y) == before.At(x, y)) continue;
        bool covered = false;
        for (const PixelBox& r : rects) covered = covered || r.Contains(x, y);
        ASSERT_TRUE(covered) << "pixel " << x << "," << y << " changed outside the rects";
      }
    }
  }
}

// The first Render reports the whole form and the second nothing. Image 1 runs from 4.5 to 21.5 px
// across, which rounds to 5 and 22, and from 3 to 12 down, so hiding it repaints just that box. A
// control's background colour, by contrast, repaints the whole form and not only the control.
TEST_F(PartialRepaintTest, RepaintsOnlyTheChangedElement) {
  Renderer r(form_);
  EXPECT_EQ(r.Render(), (std::vector<PixelBox>{{0, 0, 64, 40}}));
  EXPECT_TRUE(r.Render().empty()) << "nothing changed";
  images_(1).SetVisible(false);  // a copy of the template moved to 67.5 twips
  EXPECT_EQ(r.Render(), (std::vector<PixelBox>{{5, 3, 22, 12}}));
  b_.SetBackColor(Rgb(1, 2, 3));
  EXPECT_EQ(r.Render(), (std::vector<PixelBox>{{0, 0, 64, 40}}));
}

TEST_F(PartialRepaintTest, InvalidatedRectangleIsRepaintedFromTheScene) {
  Renderer r(form_);
  r.Render();
  const Framebuffer clean = r.Frame();
  // PixelBox holds left, top, right and bottom, so this is a 10 x 10 square at the form's lower
  // edge. Painting straight into the frame changes nothing in the scene, so the caller has to name
  // the rectangle to have it drawn again.
  r.MutableFrame().Fill({50, 30, 60, 40}, Px(1, 1, 1));  // an overlay
  r.Invalidate({50, 30, 60, 40});
  EXPECT_EQ(r.Render(), (std::vector<PixelBox>{{50, 30, 60, 40}}));
  EXPECT_EQ(r.Frame().Pixels(), clean.Pixels());
}

}  // namespace
}  // namespace zel::ui
