// A repaint starts at the topmost opaque picture that covers the whole area; these are the
// scenes where a picture only looks like it covers: what lies under it must still show.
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

constexpr uint32_t Px(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | Rgb(r, g, b); }
constexpr uint32_t kLow = Px(200, 0, 0);   // the stretched picture underneath
constexpr uint32_t kHigh = Px(0, 0, 200);  // the picture on top

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

PicturePtr Solid(int w, int h, uint32_t px) {
  return std::make_shared<const Picture>(w, h,
                                         std::vector<uint32_t>(static_cast<size_t>(w) * h, px));
}

// A 20 x 10 px form, one control over all of it, a stretched red picture over the control and
// above it an element that each case gives a blue picture that does not fill it.
class OcclusionTest : public testing::Test {
 protected:
  OcclusionTest() {
    form_.SetClientSize(Tw(20), Tw(10));
    control_.SetSize(Tw(20), Tw(10));
    form_.AddControl(&control_);
    low_(0).SetStretch(true);
    low_(0).SetPicture(Solid(1, 1, kLow));
    low_(0).SetWidth(Tw(20));
    low_(0).SetHeight(Tw(10));
    // Green at first, so that a pixel the blue picture fails to give back to the red one
    // shows.
    high_(0).SetStretch(true);
    high_(0).SetPicture(Solid(1, 1, Px(0, 200, 0)));
    high_(0).SetLeft(Tw(4));
    high_(0).SetTop(Tw(2));
    high_(0).SetWidth(Tw(6));
    high_(0).SetHeight(Tw(2));
    renderer_.Render();
  }

  uint32_t At(int x, int y) const { return renderer_.Frame().At(x, y); }

  Form form_;
  UserControl control_;
  ImageFamily low_{control_.GetSurface(), "Low"};
  ImageFamily high_{control_.GetSurface(), "High"};
  Renderer renderer_{form_};
};

struct Case {
  std::string name;
  // Puts the element where the change below repaints just its own area, then changes it.
  std::function<void(ImageElement& high)> prepare;
  std::function<void(ImageElement& high)> change;
  int x, y;  // a pixel the element spans but its picture does not paint
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OcclusionCaseTest : public OcclusionTest, public testing::WithParamInterface<Case> {};

TEST_P(OcclusionCaseTest, WhatThePictureDoesNotPaintShowsTheLayerBelow) {
  GetParam().prepare(high_(0));
  renderer_.Render();
  GetParam().change(high_(0));
  renderer_.Render();
  EXPECT_EQ(At(GetParam().x, GetParam().y), kLow);
  EXPECT_EQ(At(4, 2), kHigh);
}

PicturePtr Holed() {
  std::vector<uint32_t> px(4, kHigh);
  px[3] = 0;
  return std::make_shared<const Picture>(2, 2, std::move(px));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, OcclusionCaseTest,
    testing::Values(
        // A picture narrower than the box that was made wider after it was set.
        Case{"BoxWiderThanPicture", [](ImageElement& e) {},
             [](ImageElement& e) {
               e.SetStretch(false);
               e.SetPicture(Solid(2, 2, kHigh));
               e.SetWidth(Tw(6));
             },
             7, 2},
        // Swapped for a picture of the same size: only its own 2 x 2 pixels repaint.
        Case{"OneTransparentPixel",
             [](ImageElement& e) {
               e.SetStretch(false);
               e.SetPicture(Solid(2, 2, Px(0, 200, 0)));
             },
             [](ImageElement& e) { e.SetPicture(Holed()); }, 5, 3}),
    [](const auto& info) { return info.param.name; });

// The blue picture hides the red one only where it lies: a repaint of both must still paint
// the red one's uncovered part.
TEST_F(OcclusionTest, AnElementPartlyUnderAnOpaquePictureStillPaintsTheRest) {
  high_(0).SetStretch(true);
  high_(0).SetPicture(Solid(1, 1, kHigh));
  high_(0).SetLeft(0);
  high_(0).SetTop(0);
  high_(0).SetWidth(Tw(10));
  high_(0).SetHeight(Tw(10));
  renderer_.Render();
  low_(0).SetPicture(Solid(1, 1, Px(200, 200, 0)));
  renderer_.Render();
  EXPECT_EQ(At(3, 5), kHigh);
  EXPECT_EQ(At(15, 5), Px(200, 200, 0));
}

TEST_F(OcclusionTest, AnOpaqueCoverStillLetsAHigherControlPaintOverIt) {
  UserControl upper;
  upper.SetLeft(Tw(10));
  upper.SetSize(Tw(4), Tw(4));
  upper.SetBackColor(Rgb(0, 90, 0));
  form_.AddControl(&upper);
  high_(0).SetStretch(true);
  high_(0).SetPicture(Solid(1, 1, kHigh));
  high_(0).SetLeft(0);
  high_(0).SetTop(0);
  high_(0).SetWidth(Tw(20));
  high_(0).SetHeight(Tw(10));
  renderer_.Render();
  EXPECT_EQ(At(11, 1), Px(0, 90, 0));
  EXPECT_EQ(At(9, 1), kHigh);
}

}  // namespace
}  // namespace zel::ui
