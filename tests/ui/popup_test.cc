// Popups: where they go, and how the window gives them the pointer and the keys, draws them
// over the frame and closes them.
#include "ui/core/popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/backends/headless_window.h"
#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"

namespace zel::ui {
namespace {

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// Anchor, size, room and result share one unit, and Bounds holds left, top, width and height.
struct PlaceCase {
  const char* name;
  Bounds anchor;
  float width, height;
  Bounds want;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class Placement : public testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, StaysInTheRoom) {
  const Bounds room{0, 0, 400, 300};
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlacePopup(c.anchor, c.width, c.height, room), c.want);
}

// Below is tried first: 20 + 40 = 60, and a height of 240 ends exactly at the room's 300, which
// still fits. From 200 + 40 a height of 80 would reach 320, so the popup goes above at 200 - 80 =
// 120. If above would start at 100 - 180 = -80 too, it stays below and overflows. Across, 350 +
// 100 passes 400, so the left edge becomes 300; at 500 wide that would be -100, and it stops at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    testing::ValuesIn(std::vector<PlaceCase>{
        {"below", {10, 20, 50, 40}, 100, 80, {10, 60, 100, 80}},
        {"below_exactly_filling", {10, 20, 50, 40}, 100, 240, {10, 60, 100, 240}},
        {"above_when_no_room_below", {10, 200, 50, 40}, 100, 80, {10, 120, 100, 80}},
        {"below_when_no_room_either_way", {10, 100, 50, 40}, 100, 180, {10, 140, 100, 180}},
        {"shifted_left_at_the_right_edge", {350, 20, 50, 40}, 100, 80, {300, 60, 100, 80}},
        {"never_past_the_left_edge", {350, 20, 50, 40}, 500, 80, {0, 60, 500, 80}},
        {"above_and_shifted", {380, 250, 20, 20}, 100, 80, {300, 170, 100, 80}},
    }),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// A popup 40 x 30 px filled by one hit area that logs its clicks and keys.
class LoggingPopup : public Popup {
 public:
  // The log is kept by reference and must outlive the popup; the fixture declares it first, so it
  // is destroyed last.
  explicit LoggingPopup(std::vector<std::string>& log)
      : Popup(PopupKind::kMenu, "owner"), log_(log) {
    // Differs from the green of the hit area, so a green pixel in the drawing test proves that the
    // popup's elements were drawn and not just its background.
    SetBackColor(0x0000FF);
    hit_.Handlers().click = [this](int) { log_.push_back("popup:click"); };
    GetSurface().SetKeyHandler([this](const KeyArgs& k) {
      if (k.down) log_.push_back("popup:key:" + std::string(1, KeyChar(k.key)));
    });
  }
  void Fill() {
    hit_(0).SetWidth(Tw(40));
    hit_(0).SetHeight(Tw(30));
    hit_(0).SetBackColor(0x00FF00);
  }
  // Logs the reason as its number, so the expected strings depend on the order of PopupClose: 0
  // for a click outside, 1 for Escape, 2 for lost focus and 3 for kOwner.
  void Closed(PopupClose why) override {
    log_.push_back("closed:" + std::to_string(static_cast<int>(why)));
  }

 private:
  std::vector<std::string>& log_;
  LabelFamily hit_{GetSurface(), "Hit", FamilyShape::kSingle};
};

// A control 100 x 20 px at 10,10 whose one hit area logs its clicks, on a form 200 x 100 px.
class PopupWindowTest : public testing::Test {
 public:
  PopupWindowTest() {
    form_.SetClientSize(Tw(200), Tw(100));
    control_.SetLeft(Tw(10));
    control_.SetTop(Tw(10));
    control_.SetSize(Tw(100), Tw(20));
    form_.AddControl(&control_);
    hit_(0).SetWidth(Tw(100));
    hit_(0).SetHeight(Tw(20));
    hit_.Handlers().click = [this](int) { log_.push_back("control:click"); };
    control_.GetSurface().SetKeyHandler([this](const KeyArgs& k) {
      if (k.down) log_.push_back("control:key");
    });
  }

  // Opens the popup under the control's pixels 20..40 across.
  LoggingPopup& Open() {
    auto popup = std::make_unique<LoggingPopup>(log_);
    // Taken before the move, which leaves the unique_ptr empty.
    LoggingPopup& p = *popup;
    // The anchor is in the control's own twips, 20 px in and as tall as the control, so the popup
    // hangs from its lower edge.
    control_.Popups().Open(std::move(popup), {Tw(20), 0, Tw(20), Tw(20)}, Tw(40), Tw(30));
    p.Fill();
    return p;
  }

  std::vector<std::string> log_;
  Form form_;
  UserControl control_;
  LabelFamily hit_{control_.GetSurface(), "Hit", FamilyShape::kSingle};
  UserControl other_;  // on the form only where a test puts it there
  HeadlessWindow window_{form_};
};

// The control's offset is added to the anchor: 10 + 20 = 30 across, and 10 + 20 for the anchor's
// height = 30 down. The popup thus covers form pixels 30..70 x 30..60, which the clicks and pixel
// checks below rely on.
TEST_F(PopupWindowTest, IsPlacedUnderItsAnchorInTheFormsTwips) {
  const Popup& p = Open();
  EXPECT_EQ(p.Rect(), (Bounds{Tw(30), Tw(30), Tw(40), Tw(30)}));
}

TEST_F(PopupWindowTest, TakesAClickInsideIt) {
  Open();
  window_.Click(45, 45);
  EXPECT_EQ(log_, (std::vector<std::string>{"popup:click"}));
}

TEST_F(PopupWindowTest, ClickOutsideClosesItAndGoesNoFurther) {
  Open();
  window_.Click(15, 15);  // on the control
  EXPECT_EQ(log_, (std::vector<std::string>{"closed:0"}));
  EXPECT_TRUE(control_.Popups().Empty());
  window_.Click(15, 15);  // closed now, so the control has it
  EXPECT_EQ(log_.back(), "control:click");
}

// Escape is used up by the closing: neither handler logs it, and only the next key reaches the
// control again.
TEST_F(PopupWindowTest, TakesTheKeysAndEscapeClosesIt) {
  Open();
  window_.TypeKey(Key::kA);
  window_.TypeKey(Key::kEscape);
  window_.TypeKey(Key::kB);
  EXPECT_EQ(log_, (std::vector<std::string>{"popup:key:A", "closed:1", "control:key"}));
}

// The point 150,80 is outside both the popup and its owner, so the one logged entry comes from the
// focus change and not from the pointer.
TEST_F(PopupWindowTest, ClosesWhenItsOwnerLosesTheFocus) {
  form_.AddControl(&other_);
  Open();
  form_.SetFocus(&other_);
  window_.MoveTo(150, 80);
  EXPECT_EQ(log_, (std::vector<std::string>{"closed:2"}));
}

// All probed points lie below the control, which ends at y 30, so the bare form is under each and
// one saved pixel serves for all. The popup's right edge is 70: 71 is in the shadow and 75 past
// it.
TEST_F(PopupWindowTest, IsDrawnOverTheFrameWithAShadowAndTakenBackWhenClosed) {
  const uint32_t under = window_.Frame().At(50, 50);
  LoggingPopup& p = Open();
  const Framebuffer& shown = window_.Frame();
  EXPECT_EQ(shown.At(50, 50), 0xFF00FF00u);  // the popup's hit area, green
  EXPECT_NE(shown.At(71, 59), under);        // the shadow right of it
  EXPECT_EQ(shown.At(75, 59), under);        // and no further
  control_.Popups().Close(&p, PopupClose::kOwner);
  EXPECT_EQ(window_.Frame().At(50, 50), under);
  EXPECT_EQ(window_.Frame().At(71, 59), under);
}

// Closing the first takes the second with it, and both are told the reason given for the first.
TEST_F(PopupWindowTest, ClosingOneClosesThoseOpenedAfterIt) {
  LoggingPopup& first = Open();
  Open();
  control_.Popups().Close(&first, PopupClose::kOwner);
  EXPECT_EQ(log_, (std::vector<std::string>{"closed:3", "closed:3"}));
  EXPECT_TRUE(control_.Popups().Empty());
}

}  // namespace
}  // namespace zel::ui
