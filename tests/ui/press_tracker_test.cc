// Presses of several buttons overlapping: each release hands back its own press, and the
// capture is the first press of the hold until every button is up.
#include "ui/core/press_tracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zel::ui {
namespace {

// A target of 0 stands for no capture, so the cases press with other numbers. The field released
// is compared only on a release and ignored on a press.
struct PressStep {
  bool press;
  MouseButton button;
  int target;                   // pressed with, for a press
  std::optional<int> released;  // handed back, for a release
  int capture_after;
};

struct PressCase {
  const char* name;
  std::vector<PressStep> steps;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

constexpr MouseButton kL = MouseButton::kLeft;
constexpr MouseButton kR = MouseButton::kRight;
constexpr MouseButton kM = MouseButton::kMiddle;

class PressTrackerTest : public testing::TestWithParam<PressCase> {};

// The capture is checked after each step, not just at the end. Every case has to finish with all
// buttons up, or the last check fails.
TEST_P(PressTrackerTest, HandsBackEachPress) {
  PressTracker<int> tracker;
  int n = 0;
  for (const PressStep& s : GetParam().steps) {
    ++n;
    if (s.press) {
      tracker.Press(s.button, s.target);
    } else {
      EXPECT_EQ(tracker.Release(s.button), s.released) << "step " << n;
    }
    EXPECT_EQ(tracker.Capture(), s.capture_after) << "step " << n;
  }
  EXPECT_FALSE(tracker.AnyHeld());
}

// In CaptureOutlivesTheFirstButton the left press sets capture 1. Its release hands back 1, yet
// the capture stays because the right button is down; the middle press joins the same hold, and
// only the last release clears it to 0. NewHoldNewCapture then shows a fresh press setting its own
// target.
INSTANTIATE_TEST_SUITE_P(
    Holds, PressTrackerTest,
    testing::ValuesIn(std::vector<PressCase>{
        {"OnePress", {{true, kL, 7, {}, 7}, {false, kL, 0, 7, 0}}},
        {"ReleaseWithoutPress", {{false, kL, 0, std::nullopt, 0}}},
        {"ReleasedTwice", {{true, kR, 3, {}, 3}, {false, kR, 0, 3, 0}, {false, kR, 0, {}, 0}}},
        {"CaptureOutlivesTheFirstButton",
         {{true, kL, 1, {}, 1},
          {true, kR, 2, {}, 1},
          {false, kL, 0, 1, 1},
          {true, kM, 4, {}, 1},
          {false, kR, 0, 2, 1},
          {false, kM, 0, 4, 0}}},
        {"NewHoldNewCapture",
         {{true, kL, 1, {}, 1}, {false, kL, 0, 1, 0}, {true, kL, 5, {}, 5}, {false, kL, 0, 5, 0}}},
        {"NoButtonIsNoPress",
         {{true, MouseButton::kNone, 9, {}, 0}, {false, MouseButton::kNone, 0, {}, 0}}},
    }),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// The buttons held combine as bits: two of them give 4 + 1 = 5, and the right one is not among
// them.
TEST(PressTrackerHeld, ReportsTheButtonsHeld) {
  PressTracker<int> tracker;
  tracker.Press(kL, 1);
  tracker.Press(kM, 2);
  EXPECT_EQ(static_cast<int>(tracker.ButtonsHeld()), 5);
  EXPECT_TRUE(tracker.Held(kM));
  EXPECT_FALSE(tracker.Held(kR));
  EXPECT_EQ(tracker.PressedBy(2), 2);
}

}  // namespace
}  // namespace zel::ui
