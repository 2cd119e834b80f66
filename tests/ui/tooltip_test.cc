/*
 * Drives tooltips through a whole headless window: a form holds one control with two labels, and
 * the tests move the pointer, press buttons and let time pass by waiting. They then look at the
 * tooltip's state and at the pixels of the frame. Time moves only as far as a test waits, so
 * delays can be checked to the millisecond. Further cases check that whatever takes a tip away
 * also restores the frame, and that the clock stops at its largest value.
 */
#include "ui/window/tooltip.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ui/backends/headless_window.h"
#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/render/system_colors.h"

namespace zel::ui {
namespace {

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// A 200 x 100 px form; one control over all of it with two labels side by side, the first
// with a tooltip text.
class TooltipTest : public ::testing::Test {
 public:
  TooltipTest() {
    form_.SetClientSize(Tw(200), Tw(100));
    control_.SetSize(Tw(200), Tw(100));
    control_.SetBackColor(Rgb(40, 40, 40));
    form_.AddControl(&control_);
    Place(tips_(0), 10, "Ingreso");
    Place(plain_(0), 60, "");
  }

  // Gives the label a box of 40 x 40 px with its top at 10. The first label thus covers x 10 to 50
  // and the second x 60 to 100, which is why the tests point at (20, 20) and (70, 20).
  static void Place(LabelElement& l, int x, std::string tip) {
    l.SetBackStyle(BackStyle::kTransparent);
    l.SetLeft(Tw(x));
    l.SetTop(Tw(10));
    l.SetWidth(Tw(40));
    l.SetHeight(Tw(40));
    l.SetToolTipText(std::move(tip));
  }

  const Tooltip& Tip() { return window_.GetTooltip(); }

  // The order of the members matters: the label families are built on the control's surface and
  // the window on the form, so each has to come after what it uses.
  Form form_;
  UserControl control_;
  LabelFamily tips_{control_.GetSurface(), "Tips"};
  LabelFamily plain_{control_.GetSurface(), "Plain"};
  HeadlessWindow window_{form_};
};

TEST_F(TooltipTest, ShowsAfterTheDelayUnderTheElementOnItsLeftEdge) {
  window_.MoveTo(20, 20);
  // One millisecond short of the delay nothing may show; the single millisecond after it makes the
  // tip due.
  window_.Wait(Tooltip::kDelayMs - 1);
  EXPECT_FALSE(Tip().Visible());
  window_.Wait(1);
  ASSERT_TRUE(Tip().Visible());
  EXPECT_EQ(Tip().Text(), "Ingreso");
  EXPECT_TRUE(Tip().Description().empty());
  // The control fills the window, so the tip goes under the element itself.
  const PixelBox r = Tip().Rect();
  EXPECT_EQ(r.x0, 10);
  // The label starts at 10 and is 40 high, so its lower edge is at 50.
  EXPECT_EQ(r.y0, 50 + Tooltip::kGap);
  // Drawn into the frame as reported: a 1 px border round the fill, the shadow beyond it.
  const Framebuffer& f = window_.Frame();
  const TooltipColors& c = kPlainTooltipColors;
  EXPECT_EQ(f.At(r.x0, r.y0), ResolveColor(c.border));
  // x1 and y1 lie just past the box, so its last pixel is one less in each direction.
  EXPECT_EQ(f.At(r.x1 - 1, r.y1 - 1), ResolveColor(c.border));
  EXPECT_EQ(f.At(r.x0 + 1, r.y0 + 1), ResolveColor(c.top));
  EXPECT_EQ(f.At(r.x0 - 1, r.y0), ResolveColor(control_.BackColor())) << "nothing left of it";
  EXPECT_NE(f.At(r.x1, r.y1), ResolveColor(control_.BackColor())) << "the shadow";
  EXPECT_EQ(f.At(r.x1 + Tooltip::kShadow, r.y1), ResolveColor(control_.BackColor()))
      << "the shadow ends";
}

TEST_F(TooltipTest, ShadowDarkensTheSceneOnceWhenTheSceneRepaintsUnderIt) {
  window_.MoveTo(20, 20);
  window_.Wait(Tooltip::kDelayMs);
  const PixelBox r = Tip().Rect();
  // The column at x1 is the first one right of the box, where only the shadow darkens the scene.
  const uint32_t shaded = window_.Frame().At(r.x1, r.y1 - 1);
  // A change under the tip: the scene repaints there and the tip and its shadow come back.
  control_.SetBackColor(Rgb(40, 40, 41));
  // The colour ends where it began, so the pixel must too. Had the shadow been laid over its own
  // earlier result, the pixel would now be darker.
  control_.SetBackColor(Rgb(40, 40, 40));
  window_.Wait(0);
  EXPECT_EQ(window_.Frame().At(r.x1, r.y1 - 1), shaded);
}

TEST_F(TooltipTest, RestingStartsAgainWhenThePointerMovesBeforeItShows) {
  window_.MoveTo(20, 20);
  window_.Wait(400);
  window_.MoveTo(22, 21);  // same element, but it did not rest
  // 800 ms have passed since the pointer arrived but only 400 since it last moved. The 100 ms
  // below bring the rest to 500, enough for the tip.
  window_.Wait(400);
  EXPECT_FALSE(Tip().Visible());
  window_.Wait(100);
  EXPECT_TRUE(Tip().Visible());
}

TEST_F(TooltipTest, NeverForAnElementWithoutTooltipText) {
  window_.MoveTo(70, 20);
  window_.Wait(5000);
  EXPECT_FALSE(Tip().Visible());
  // No due time is set either, so the window has nothing to wake up for.
  EXPECT_FALSE(Tip().DueAt().has_value());
}

// Everything that takes a shown tooltip away, and the frame it leaves behind.
struct DismissCase {
  const char* name;
  // Takes the base fixture, whose members are public so that these functions can reach them.
  std::function<void(TooltipTest&)> act;
  bool stays_away = true;  // until the pointer reaches another element
};

void PrintTo(const DismissCase& c, std::ostream* os) { *os << c.name; }

class TooltipDismissTest : public TooltipTest, public ::testing::WithParamInterface<DismissCase> {};

TEST_P(TooltipDismissTest, RemovesItAndRestoresThePixels) {
  window_.MoveTo(20, 20);
  // A copy of the frame with the pointer already in place but no tip yet, so the later comparison
  // differs only by what the tip left behind.
  const Framebuffer clean = window_.Frame();
  window_.Wait(Tooltip::kDelayMs);
  ASSERT_TRUE(Tip().Visible());
  GetParam().act(*this);
  EXPECT_FALSE(Tip().Visible());
  EXPECT_EQ(window_.Frame().Pixels(), clean.Pixels());
  // Where a new element has come under the resting pointer, that element may earn a tip of its
  // own, so the long wait below would prove nothing.
  if (!GetParam().stays_away) return;
  window_.Wait(10 * Tooltip::kDelayMs);
  EXPECT_FALSE(Tip().Visible()) << "came back without the pointer reaching a new element";
}

INSTANTIATE_TEST_SUITE_P(
    All, TooltipDismissTest,
    ::testing::Values(
        DismissCase{"MoveToAnotherElement", [](auto& t) { t.window_.MoveTo(70, 20); }},
        DismissCase{"MoveOffEveryElement", [](auto& t) { t.window_.MoveTo(150, 80); }},
        DismissCase{"LeaveTheWindow", [](auto& t) { t.window_.Leave(); }},
        DismissCase{"PressAButton", [](auto& t) { t.window_.Press(MouseButton::kLeft); }},
        DismissCase{"PressRight", [](auto& t) { t.window_.Press(MouseButton::kRight); }},
        DismissCase{"HideTheElement",
                    [](auto& t) {
                      t.tips_(0).SetVisible(false);
                      // No pointer event follows the change, so a wait of no length lets the
                      // window notice it without time passing.
                      t.window_.Wait(0);
                    }},
        DismissCase{"ReplaceTheElement",
                    [](auto& t) {
                      // Reloaded at the same name and index: another element, another rest.
                      t.tips_.Load(1);
                      t.tips_(1).SetVisible(true);
                      t.tips_(0).SetVisible(false);
                      t.window_.Wait(0);
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TooltipTest, ShowsAgainAfterAPressOnceThePointerReachesAnotherElement) {
  window_.MoveTo(20, 20);
  window_.Wait(Tooltip::kDelayMs);
  // The press takes the tip away and the pointer stays on the same label, so resting there for
  // another full delay brings nothing back.
  window_.Click(20, 20);
  window_.Wait(Tooltip::kDelayMs);
  EXPECT_FALSE(Tip().Visible());
  // Reaching the other label is what ends the suppression, even though that label has no tooltip
  // text and the pointer doesn't rest there.
  window_.MoveTo(70, 20);
  window_.MoveTo(20, 20);
  window_.Wait(Tooltip::kDelayMs);
  EXPECT_TRUE(Tip().Visible());
}

TEST_F(TooltipTest, StaysInsideTheWindowNearItsEdges) {
  // Place resets the box to its usual size and top, so the changes to them have to follow it. The
  // label then covers x 150 to 200 and y 55 to 100, the lower right corner of the window, which
  // leaves no room under it.
  Place(tips_(0), 150, "A rather long tooltip text");
  tips_(0).SetWidth(Tw(50));
  tips_(0).SetTop(Tw(55));
  tips_(0).SetHeight(Tw(45));
  window_.MoveTo(198, 98);
  window_.Wait(Tooltip::kDelayMs);
  ASSERT_TRUE(Tip().Visible());
  const PixelBox r = Tip().Rect();
  EXPECT_LE(r.x1, 200);
  EXPECT_LE(r.y1, 100);
  EXPECT_GE(r.x0, 0);
  EXPECT_LE(r.y1, 55 - Tooltip::kGap) << "above the element, with no room under it";
}

// The surface's clock stops at its end rather than wrapping round to the past, and a tip
// falling due after the end is due at the end.
struct ClockCase {
  const char* name;
  // Milliseconds passed to the window one after another, before the pointer first moves.
  std::vector<int64_t> waits;
  int64_t now;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockTest : public TooltipTest, public testing::WithParamInterface<ClockCase> {};

constexpr int64_t kEndOfTime = std::numeric_limits<int64_t>::max();

TEST_P(ClockTest, StopsAtItsEnd) {
  for (int64_t ms : GetParam().waits) window_.Wait(ms);
  EXPECT_EQ(window_.Now(), GetParam().now);
  window_.MoveTo(20, 20);
  ASSERT_TRUE(Tip().DueAt().has_value());
  // Near the end of the range, adding the delay to the present time would overflow. The due time
  // has to stop at the largest value instead, so it can equal the present time but never lie
  // before it.
  EXPECT_GE(*Tip().DueAt(), window_.Now());
}

// The sum of kEndOfTime - 1 and 2 is one past the largest value, so the clock stays at kEndOfTime.
// In the last case only 10 ms are left, less than the tip's delay, so there the due time is what
// meets the end.
INSTANTIATE_TEST_SUITE_P(Waits, ClockTest,
                         testing::ValuesIn(std::vector<ClockCase>{
                             {"Ordinary", {1000, 500}, 1500},
                             {"NegativeCountsAsZero", {1000, -5}, 1000},
                             {"TheLargestTwice", {kEndOfTime, kEndOfTime}, kEndOfTime},
                             {"OneShortOfTheEndThenTwo", {kEndOfTime - 1, 2}, kEndOfTime},
                             {"JustShortOfTheTipsDelay", {kEndOfTime - 10}, kEndOfTime - 10},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::ui
