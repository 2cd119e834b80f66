// The child control's size-change notification and what its own properties repaint.
#include "ui/core/user_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zel::ui {
namespace {

// Counts notifications and runs `on_resize` inside each.
class Probe : public UserControl {
 public:
  int resizes = 0;
  std::function<void(Probe&)> on_resize;

 protected:
  void OnResize() override {
    // Counted before the handler runs, so a resize made inside the handler is counted as well.
    ++resizes;
    if (on_resize) on_resize(*this);
  }
};

struct ResizeCase {
  const char* name;
  std::function<void(Probe&)> change;
  // Notifications expected from the change alone, without the one for the starting size.
  int resizes;
  float width;
  float height;
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class ResizeTest : public testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeTest, RaisesOnResizeOncePerChange) {
  Probe control;
  control.SetSize(9000, 2130);
  // Setting the starting size is itself a change and raises a notification, so the count starts
  // again here.
  control.resizes = 0;
  GetParam().change(control);
  EXPECT_EQ(control.resizes, GetParam().resizes);
  EXPECT_FLOAT_EQ(control.Width(), GetParam().width);
  EXPECT_FLOAT_EQ(control.Height(), GetParam().height);
  // Hit testing is clipped to the control as it now is.
  EXPECT_FLOAT_EQ(control.GetSurface().Width(), GetParam().width);
  EXPECT_FLOAT_EQ(control.GetSurface().Height(), GetParam().height);
}

// SetSize with both values new is a single change and notifies once. Setting the size the control
// already has, or moving it, notifies no one.
INSTANTIATE_TEST_SUITE_P(Sizes, ResizeTest,
                         testing::ValuesIn(std::vector<ResizeCase>{
                             {"Width", [](Probe& c) { c.SetWidth(12000); }, 1, 12000, 2130},
                             {"Height", [](Probe& c) { c.SetHeight(1740); }, 1, 9000, 1740},
                             {"Both", [](Probe& c) { c.SetSize(100, 200); }, 1, 100, 200},
                             {"SameSize", [](Probe& c) { c.SetSize(9000, 2130); }, 0, 9000, 2130},
                             {"SameWidth", [](Probe& c) { c.SetWidth(9000); }, 0, 9000, 2130},
                             {"MoveIsNoResize",
                              [](Probe& c) {
                                c.SetLeft(15);
                                c.SetTop(30);
                              },
                              0, 9000, 2130},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// The ribbon holds its height from inside the notification; that must settle, not recurse.
TEST(ForcedHeightTest, HeightForcedFromOnResizeSettles) {
  Probe control;
  // Settles because setting an equal height is no change. 500 raises the first notification, which
  // sets 1740; that raises the second, whose SetHeight(1740) does nothing, and the chain ends.
  control.on_resize = [](Probe& c) { c.SetHeight(1740); };
  control.SetSize(9000, 500);
  EXPECT_FLOAT_EQ(control.Width(), 9000);
  EXPECT_FLOAT_EQ(control.Height(), 1740);
  EXPECT_EQ(control.resizes, 2);  // the host's change, then the forced one
  // The height is already 1740, so the handler has nothing to correct and the new width stays.
  control.SetWidth(4800);
  EXPECT_FLOAT_EQ(control.Width(), 4800);
  EXPECT_FLOAT_EQ(control.Height(), 1740);
}

TEST(ForcedHeightTest, HandlerThatNeverSettlesIsCutOff) {
  Probe control;
  // Each notification makes the control 15 higher and so causes the next one, with no height at
  // which it would stop. That the test returns at all shows the cut-off; how many rounds are
  // allowed is left open.
  control.on_resize = [](Probe& c) { c.SetHeight(c.Height() + 15); };
  control.SetSize(9000, 500);
  EXPECT_GT(control.resizes, 1);
  EXPECT_GT(control.Height(), 500);
}

// A failing notification reaches the caller and leaves the control able to notify again.
TEST(ForcedHeightTest, FailureInOnResizeReachesTheCallerAndLaterResizesStillNotify) {
  Probe control;
  control.on_resize = [](Probe& c) {
    // A width of 1 marks the calls that are meant to fail.
    if (c.Width() == 1) throw std::runtime_error("resize failed");
    if (c.Height() != 1740) c.SetHeight(1740);
  };
  // Repeated so that anything a failed notification left behind, such as a nesting count not taken
  // back, would add up and silence the last resize. The height changes with i because the width
  // stays 1 after the first round, and an unchanged size would raise no notification and throw
  // nothing.
  for (int i = 0; i < 10; ++i) {
    EXPECT_THROW(control.SetSize(1, static_cast<float>(i)), std::runtime_error);
  }
  control.SetSize(9000, 500);
  // Only a handler that ran can have turned 500 into 1740.
  EXPECT_FLOAT_EQ(control.Height(), 1740);
}

TEST(UserControlTest, LookChangesRepaintTheWholeControl) {
  UserControl control;
  // Clears what creating the control may have marked, so the next check sees only the effect of
  // setting the same colour again.
  control.GetSurface().ClearDirty();
  control.SetBackColor(control.BackColor());
  EXPECT_FALSE(control.GetSurface().NeedsFullRepaint());
  control.SetBackColor(0x404040);
  EXPECT_TRUE(control.GetSurface().NeedsFullRepaint());
  EXPECT_EQ(control.BackColor(), 0x404040u);
  // Without this the repaint still pending from the back colour would satisfy the check for the
  // fore colour.
  control.GetSurface().ClearDirty();
  control.SetForeColor(0xFFFFFF);
  EXPECT_TRUE(control.GetSurface().NeedsFullRepaint());
}

}  // namespace
}  // namespace zel::ui
