// Marks a control asks for are laid over its frame and taken away again without a trace, and
// they are drawn again where the scene repaints under them.
#include "ui/window/mark_overlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/backends/headless_window.h"
#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"

namespace zel::ui {
namespace {

// The model is laid out in twips, while the tests read frames in pixels.
float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

class MarkedControl : public UserControl {
 public:
  // Hands out a copy of whatever marks holds at that moment. The tests just assign to marks, and
  // the next Frame() has to notice the change by asking again.
  OverlayMarks Overlay() const override { return marks; }
  OverlayMarks marks;
};

bool SameFrame(const Framebuffer& a, const Framebuffer& b) {
  // Sizes are compared first, so the loop never asks b for a pixel it does not have.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

class MarkOverlayTest : public ::testing::Test {
 protected:
  MarkOverlayTest() {
    form_.SetClientSize(Tw(120), Tw(60));
    control_.SetLeft(Tw(10));
    control_.SetSize(Tw(100), Tw(50));
    control_.SetBackColor(Rgb(40, 40, 40));
    form_.AddControl(&control_);
    // The label covers 30 x 20 px at 20,10 in the control, the same area the first ring is put
    // around, so the ring lies over painted content and not over plain background.
    label_(0).SetBackColor(Rgb(200, 200, 0));
    label_(0).SetLeft(Tw(20));
    label_(0).SetTop(Tw(10));
    label_(0).SetWidth(Tw(30));
    label_(0).SetHeight(Tw(20));
  }

  // Takes control pixels. The first colour is the outer line and the second the inner one: red
  // outside, blue inside.
  static OverlayMark Ring(int x, int y, int w, int h) {
    return {OverlayKind::kRing, {Tw(x), Tw(y), Tw(w), Tw(h)}, "", Rgb(255, 0, 0), Rgb(0, 0, 255)};
  }

  Form form_;
  MarkedControl control_;
  LabelFamily label_{control_.GetSurface(), "Lbl"};
  HeadlessWindow window_{form_};
};

TEST_F(MarkOverlayTest, RingShowsInFormPixelsAndGoesWithoutATrace) {
  const Framebuffer plain = window_.Frame();
  control_.marks = {Ring(20, 10, 30, 20)};
  const Framebuffer& ringed = window_.Frame();
  // The control sits 10 px right: the ring's corner is at (30, 10), two lines of ink, then
  // its gap.
  for (int d : {0, 1}) EXPECT_EQ(ringed.At(30 + d, 10 + d), 0xFF0000FFu) << d;
  EXPECT_EQ(ringed.At(32, 12), 0xFFFF0000u);
  EXPECT_EQ(ringed.At(35, 15), plain.At(35, 15)) << "the inside is left alone";
  control_.marks = {Ring(60, 10, 30, 20)};
  window_.Frame();
  control_.marks.clear();
  EXPECT_TRUE(SameFrame(window_.Frame(), plain));
}

TEST_F(MarkOverlayTest, AtTwiceTheScaleLinesAreTwoWholePixels) {
  window_.SetScale(2);
  const Framebuffer plain = window_.Frame();
  control_.marks = {Ring(20, 10, 30, 20)};
  const Framebuffer& ringed = window_.Frame();
  // Everything doubles: the corner at (60, 20), each line two pixels.
  for (int d : {0, 1, 2, 3}) EXPECT_EQ(ringed.At(60 + d, 20 + d), 0xFF0000FFu) << d;
  for (int d : {4, 5}) EXPECT_EQ(ringed.At(60 + d, 20 + d), 0xFFFF0000u) << d;
  EXPECT_EQ(ringed.At(66, 26), plain.At(66, 26));
  control_.marks.clear();
  EXPECT_TRUE(SameFrame(window_.Frame(), plain));
}

TEST_F(MarkOverlayTest, DrawnAgainWhereTheSceneRepaintsUnderIt) {
  control_.marks = {Ring(20, 10, 30, 20)};
  const Framebuffer ringed = window_.Frame();
  // Two changes with no frame between them leave the label in its old colour. The scene ends up
  // the same, so a ring lost in the repaint would show as a difference.
  label_(0).SetBackColor(Rgb(0, 200, 0));
  label_(0).SetBackColor(Rgb(200, 200, 0));
  EXPECT_TRUE(SameFrame(window_.Frame(), ringed));
}

TEST_F(MarkOverlayTest, BadgeIsCentredOnItsArea) {
  control_.marks = {
      {OverlayKind::kBadge, {Tw(40), Tw(20), 0, 0}, "W", Rgb(0, 0, 0), Rgb(255, 255, 255)}};
  window_.Frame();
  MarkOverlay overlay;
  overlay.Update(form_);
  ASSERT_EQ(overlay.Marks().size(), 1u);
  const PixelBox r = overlay.Marks()[0].rect;
  EXPECT_LE(std::abs((r.x0 + r.x1) / 2 - 50), 1) << "x 40 in the control, 50 in the form";
  EXPECT_LE(std::abs((r.y0 + r.y1) / 2 - 20), 1);
  EXPECT_GT(r.Width(), 2 * (1 + MarkOverlay::kBadgePaddingX)) << "room for the text";
}

// A badge drawn again from what was kept of it blends its rounded corners into the scene
// under it now, not the one it was first drawn over, at whole and fractional scales, and also
// where the frame's right edge cuts it.
TEST_F(MarkOverlayTest, BadgeShownAgainBlendsIntoTheSceneNowUnderIt) {
  for (int x : {40, 108}) {
    const OverlayMark badge{
        OverlayKind::kBadge, {Tw(x), Tw(20), 0, 0}, "W", Rgb(0, 0, 0), Rgb(255, 255, 255)};
    for (double scale : {1.0, 1.5, 2.0}) {
      window_.SetScale(scale);
      control_.SetBackColor(Rgb(40, 40, 40));
      control_.marks = {badge};
      window_.Frame();
      control_.marks.clear();
      window_.Frame();
      control_.SetBackColor(Rgb(200, 40, 40));
      control_.marks = {badge};
      const Framebuffer again = window_.Frame();
      HeadlessWindow fresh{form_};
      fresh.SetScale(scale);
      EXPECT_TRUE(SameFrame(fresh.Frame(), again)) << "x " << x << " at " << scale;
    }
  }
}

}  // namespace
}  // namespace zel::ui
