// The overlay alone over a bare frame: when the tip is drawn again, and which area the scene
// must take back.
#include "ui/window/tooltip_overlay.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"

namespace zel::ui {

static void PrintTo(const PixelBox& r, std::ostream* os) {
  *os << "[" << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << ")";
}

namespace {

constexpr int kW = 200;
constexpr int kH = 100;

class TooltipOverlayTest : public ::testing::Test {
 protected:
  // Brings the tip up before each test: the pointer arrives at time 0, the first update sees the
  // label under it, and the second comes a full delay later. That second update returns an empty
  // box because no earlier tip has left an area to restore.
  TooltipOverlayTest() {
    labels_(0).SetToolTipText("Ingreso");
    frame_.Resize(kW, kH);
    overlay_.Tip().PointerMoved(10, 10, 0);
    overlay_.Update(&labels_(0), 0, kW, kH);
    // Rested long enough: the tip shows on this update.
    EXPECT_TRUE(overlay_.Update(&labels_(0), Tooltip::kDelayMs, kW, kH).Empty());
    tip_ = overlay_.Tip().Extent();  // the box and its shadow
  }

  // What Overlay adds to `present` after the scene repainted `repainted`.
  std::vector<PixelBox> DrawnAfter(std::vector<PixelBox> repainted) {
    // Overlay appends to the same vector, so the old size marks where its own boxes begin.
    const size_t before = repainted.size();
    overlay_.Overlay(frame_, repainted);
    return {repainted.begin() + static_cast<long>(before), repainted.end()};
  }

  Surface surface_;
  // Built on surface_, which therefore has to be declared before it.
  LabelFamily labels_{surface_, "Tips"};
  Framebuffer frame_;
  TooltipOverlay overlay_;
  PixelBox tip_;
};

TEST_F(TooltipOverlayTest, DrawsANewTipAndAgainOnlyWhereTheSceneCoveredIt) {
  ASSERT_FALSE(tip_.Empty());
  EXPECT_EQ(DrawnAfter({}), std::vector<PixelBox>{tip_}) << "a new tip is drawn";
  EXPECT_TRUE(DrawnAfter({}).empty()) << "an unchanged tip over an unchanged frame";
  EXPECT_TRUE(DrawnAfter({{0, 0, 5, 5}}).empty()) << "the scene repainted elsewhere";
  // One pixel of overlap at the corner is enough for the whole tip, shadow included, to be drawn
  // again.
  EXPECT_EQ(DrawnAfter({{tip_.x0, tip_.y0, tip_.x0 + 1, tip_.y0 + 1}}),
            std::vector<PixelBox>{tip_})
      << "the scene repainted under the tip";
}

TEST_F(TooltipOverlayTest, GivesTheOldAreaBackOnceTheTipGoes) {
  // Draws the tip once, so that the steps below start from a tip already in the frame.
  DrawnAfter({});
  EXPECT_TRUE(overlay_.Update(&labels_(0), Tooltip::kDelayMs + 10, kW, kH).Empty())
      << "the tip stays where it is";
  overlay_.Tip().PointerLeft();
  // Update returns the area the tip no longer covers. The caller has the scene repaint it, which
  // the next line imitates by passing the same box as repainted.
  EXPECT_EQ(overlay_.Update(nullptr, Tooltip::kDelayMs + 20, kW, kH), tip_);
  EXPECT_TRUE(DrawnAfter({tip_}).empty()) << "a gone tip draws nothing";
  EXPECT_TRUE(overlay_.Update(nullptr, Tooltip::kDelayMs + 30, kW, kH).Empty())
      << "the area was given back once";
}

TEST_F(TooltipOverlayTest, ChangedTextIsDrawnAgainInPlace) {
  DrawnAfter({});
  labels_(0).SetToolTipText("Ingreso de datos");
  const PixelBox old = overlay_.Update(&labels_(0), Tooltip::kDelayMs + 10, kW, kH);
  EXPECT_EQ(old, tip_) << "the old box comes back from the scene";
  // The new text may need a box of another size, so the expected area is the tip's present extent
  // and not the old one.
  EXPECT_EQ(DrawnAfter({old}), std::vector<PixelBox>{overlay_.Tip().Extent()});
}

}  // namespace
}  // namespace zel::ui
