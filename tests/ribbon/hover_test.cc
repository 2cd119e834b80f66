// Hover highlighting driven through the window's dispatch: at most one tab, one category and
// one button lit, a button keeping its own category lit, the launcher's two hover images, the
// background clearing everything, and the tooltip of a button after its delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ribbon/support/interaction_fixture.h"
#include "ui/window/tooltip.h"

namespace zel {
namespace {

using test_support::InteractionTest;
using test_support::Look;
using test_support::ReadLook;
namespace s = test_support::sample;

// Where the pointer goes: an element (at a pixel where it is topmost), the centre of block
// k's launcher, out of the window, or into the form below the control.
struct Spot {
  enum Kind { kElement, kLauncher, kLeave, kBelow } kind = kElement;
  const char* family = "";
  int index = 0;
};
Spot On(const char* family, int index) { return {Spot::kElement, family, index}; }
Spot Launcher(int block) { return {Spot::kLauncher, "", block}; }
constexpr Spot kLeaveWindow{Spot::kLeave};
constexpr Spot kBelowControl{Spot::kBelow};

struct Step {
  Spot spot;
  Look expected;
};

struct HoverCase {
  std::string name;
  std::vector<Step> steps;
};
void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.name; }

class HoverTest : public InteractionTest, public testing::WithParamInterface<HoverCase> {
 protected:
  void Go(const Spot& spot) {
    switch (spot.kind) {
      case Spot::kElement:
        MoveOnto(spot.family, spot.index);
        break;
      case Spot::kLauncher:
        MoveToLauncher(spot.index);
        break;
      case Spot::kLeave:
        window_.Leave();
        break;
      case Spot::kBelow:
        window_.MoveTo(10, static_cast<int>(r_.Height() / ui::kTwipsPerPixel) + 20);
        break;
    }
  }
};

TEST_P(HoverTest, LightsWhatThePointerIsOver) {
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    SCOPED_TRACE("after step " + std::to_string(i + 1));
    Go(GetParam().steps[i].spot);
    EXPECT_EQ(ReadLook(r_), GetParam().steps[i].expected);
  }
  EXPECT_TRUE(raised_.empty());
}

const Look kNothingLit{};

INSTANTIATE_TEST_SUITE_P(
    Moves, HoverTest,
    testing::ValuesIn(std::vector<HoverCase>{
        {"SelectedTabShowsNoHoverAndClearsTheOthers",
         {{On("TabMouse", s::kView), {.tabs = {s::kView}}},
          {On("TabMouse", s::kHome), kNothingLit}}},
        {"AnotherTabLightsAlone",
         {{On("TabMouse", s::kInsert), {.tabs = {s::kInsert}}},
          {On("TabMouse", s::kView), {.tabs = {s::kView}}}}},
        {"CategoryClearsTheTab",
         {{On("TabMouse", s::kInsert), {.tabs = {s::kInsert}}},
          {On("CatMouse", s::kFont), {.cats = {s::kFont}}}}},
        {"ButtonToButtonOfOneCategoryMovesFrameAndGlyph",
         {{On("ButMouse", s::kPaste),
           {.cats = {s::kClipboard},
            .buttons = {s::kPaste},
            .glyphs = {s::kPaste},
            .dlg_on = {s::kClipboard}}},
          {On("ButMouse", s::kCut),
           {.cats = {s::kClipboard}, .buttons = {s::kCut}, .dlg_on = {s::kClipboard}}},
          {On("ButMouse", s::kPaste),
           {.cats = {s::kClipboard},
            .buttons = {s::kPaste},
            .glyphs = {s::kPaste},
            .dlg_on = {s::kClipboard}}}}},
        {"ButtonOfAnotherCategoryMovesTheCategory",
         {{On("ButMouse", s::kPaste),
           {.cats = {s::kClipboard},
            .buttons = {s::kPaste},
            .glyphs = {s::kPaste},
            .dlg_on = {s::kClipboard}}},
          {On("ButMouse", s::kBold), {.cats = {s::kFont}, .buttons = {s::kBold}}}}},
        {"ButtonToEmptyCategoryAreaKeepsTheCategory",
         {{On("ButMouse", s::kBold), {.cats = {s::kFont}, .buttons = {s::kBold}}},
          {On("CatMouse", s::kFont), {.cats = {s::kFont}}}}},
        {"ButtonToTab",
         {{On("ButMouse", s::kPaste),
           {.cats = {s::kClipboard},
            .buttons = {s::kPaste},
            .glyphs = {s::kPaste},
            .dlg_on = {s::kClipboard}}},
          {On("TabMouse", s::kView), {.tabs = {s::kView}}}}},
        {"CategoryToBackground",
         {{On("CatMouse", s::kFont), {.cats = {s::kFont}}}, {On("Barra2", 0), kNothingLit}}},
        {"LauncherToBackgroundClearsBothLauncherImages",
         {{On("CatMouse", s::kClipboard), {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}}},
          {Launcher(s::kClipboard),
           {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}, .dlg_over = {s::kClipboard}}},
          {On("Barra2", 0), kNothingLit}}},
        {"ButtonToBackground",
         {{On("ButMouse", s::kCut),
           {.cats = {s::kClipboard}, .buttons = {s::kCut}, .dlg_on = {s::kClipboard}}},
          {On("Barra2", 0), kNothingLit}}},
        {"TabToBackground",
         {{On("TabMouse", s::kView), {.tabs = {s::kView}}}, {On("Barra2", 0), kNothingLit}}},
        {"CategoryWithoutLauncherNeverShowsLauncherImages",
         {{On("CatMouse", s::kFont), {.cats = {s::kFont}}},
          {Launcher(s::kFont), {.cats = {s::kFont}}},
          {Launcher(s::kFont), {.cats = {s::kFont}}},
          {On("ButMouse", s::kBold), {.cats = {s::kFont}, .buttons = {s::kBold}}}}},
        // Launcher steps: entering across the category, then onto the launcher, resting
        // there, and back onto the category area.
        {"LauncherEnteredAcrossTheCategory",
         {{On("CatMouse", s::kClipboard), {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}}},
          {Launcher(s::kClipboard),
           {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}, .dlg_over = {s::kClipboard}}},
          {Launcher(s::kClipboard),
           {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}, .dlg_over = {s::kClipboard}}},
          {On("CatMouse", s::kClipboard), {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}}}}},
        // Straight from a tab: the resting launcher takes the first move and only lights the
        // category; the next move reaches the lit launcher.
        {"LauncherEnteredStraightFromATab",
         {{On("TabMouse", s::kView), {.tabs = {s::kView}}},
          {Launcher(s::kClipboard), {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}}},
          {Launcher(s::kClipboard),
           {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}, .dlg_over = {s::kClipboard}}}}},
        {"LauncherToOwnButtonHidesTheOverImage",
         {{On("CatMouse", s::kClipboard), {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}}},
          {Launcher(s::kClipboard),
           {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}, .dlg_over = {s::kClipboard}}},
          {On("ButMouse", s::kCut),
           {.cats = {s::kClipboard}, .buttons = {s::kCut}, .dlg_on = {s::kClipboard}}}}},
        // Leaving the control clears nothing.
        {"LeavingTheWindowKeepsTheTabLit",
         {{On("TabMouse", s::kInsert), {.tabs = {s::kInsert}}},
          {kLeaveWindow, {.tabs = {s::kInsert}}}}},
        {"MovingOffTheControlKeepsTheButtonLit",
         {{On("ButMouse", s::kBold), {.cats = {s::kFont}, .buttons = {s::kBold}}},
          {kBelowControl, {.cats = {s::kFont}, .buttons = {s::kBold}}}}},
    }),
    [](const testing::TestParamInfo<HoverCase>& info) { return info.param.name; });

using LauncherStackTest = InteractionTest;

// The launcher's images answer to the pointer in their stacking order: the resting image
// under an unlit category, the lit one under a lit category, and the "over" image on top.
TEST_F(LauncherStackTest, ImagesTakeThePointerInTheirStackingOrder) {
  const test_support::Pixel p = test_support::CentreOf(r_, "Cat_Dlg", s::kClipboard);
  const ui::Surface& surface = ControlOf(r_).GetSurface();
  EXPECT_EQ(surface.HitTestPixel(p.x, p.y), &test_support::El(r_, "Cat_Dlg", s::kClipboard));
  MoveToLauncher(s::kClipboard);
  EXPECT_EQ(surface.HitTestPixel(p.x, p.y), &test_support::El(r_, "Cat_Dlg_on", s::kClipboard));
  MoveToLauncher(s::kClipboard);
  EXPECT_EQ(surface.HitTestPixel(p.x, p.y), &test_support::El(r_, "Cat_Dlg_over", s::kClipboard));
}

// ---- Tooltips ---------------------------------------------------------------------------

struct TooltipCase {
  std::string name;
  int button;
  std::string text;
};
void PrintTo(const TooltipCase& c, std::ostream* out) { *out << c.name; }

class ButtonTooltipTest : public InteractionTest,
                          public testing::WithParamInterface<TooltipCase> {};

TEST_P(ButtonTooltipTest, AppearsAfterTheHoverDelay) {
  MoveOnto("ButMouse", GetParam().button);
  window_.Wait(ui::Tooltip::kDelayMs - 1);
  EXPECT_FALSE(window_.GetTooltip().Visible());
  window_.Wait(1);
  ASSERT_TRUE(window_.GetTooltip().Visible());
  EXPECT_EQ(window_.GetTooltip().Text(), GetParam().text);
  EXPECT_FALSE(window_.GetTooltip().Rect().Empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTooltipTest,
                         testing::ValuesIn(std::vector<TooltipCase>{
                             {"GivenText", s::kPaste, "Paste from the clipboard"},
                             // No tooltip given: the caption, its line break stored as one blank.
                             {"CaptionWhenNoneGiven", s::kCut, "Cut Selection"},
                         }),
                         [](const testing::TestParamInfo<TooltipCase>& info) {
                           return info.param.name;
                         });

using TooltipTest = InteractionTest;

// Moving on to another button before the delay is up starts the wait again.
TEST_F(TooltipTest, WaitsAgainOnTheNextButton) {
  MoveOnto("ButMouse", s::kPaste);
  window_.Wait(ui::Tooltip::kDelayMs - 100);
  MoveOnto("ButMouse", s::kBold);
  window_.Wait(200);
  EXPECT_FALSE(window_.GetTooltip().Visible());
  window_.Wait(ui::Tooltip::kDelayMs);
  ASSERT_TRUE(window_.GetTooltip().Visible());
  EXPECT_EQ(window_.GetTooltip().Text(), "Bold");
}

}  // namespace
}  // namespace zel
