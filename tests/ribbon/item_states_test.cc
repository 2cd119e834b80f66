// Items that change after they are added: disabled and checked buttons, split buttons, disabled
// launchers, hidden tabs and selecting a tab from code, each through the real dispatch of a
// headless window; their looks, their events, their errors, and that they outlive Refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ribbon/support/element_dump.h"
#include "tests/ribbon/support/interaction_fixture.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/geometry.h"

namespace zel {
namespace {

using test_support::Image;
using test_support::InteractionTest;
using test_support::Label;
using test_support::Look;
using test_support::Pixel;
using test_support::RaisedEvent;
using test_support::ReadLook;
using test_support::SelectedTabs;
using ui::PictureLook;
namespace s = test_support::sample;

// Converts a position in twips to a pixel by dropping the fraction, so a point inside a pixel maps
// to that pixel and is not rounded up to the next.
int PixelOf(float twips) { return static_cast<int>(twips / ui::kTwipsPerPixel); }

// Everything a call could change: the elements and the tables' states and texts.
std::string Everything(const ZelRibbon& r) {
  // Builds one string that two moments of a test can be compared by. It runs over the full size of
  // each table, not just the entries in use, so a stray write past the last item would show as
  // well.
  const RibbonTables& t = r.Tables();
  std::string out = test_support::DumpElements(ControlOf(r).GetSurface()) + t.CurrentTab;
  for (int i = 0; i < kMaxTabs; ++i) out += t.TabHidden[i] ? 'h' : '.';
  for (int i = 0; i < kMaxCats; ++i) out += t.CatDlgDisabled[i] ? 'd' : '.';
  for (int i = 0; i < kMaxButtons; ++i) {
    // The first flag is made a string because adding two chars would add their codes as numbers.
    // The picture goes in by address, so replacing it with an equal copy counts as a change too.
    out += std::string(1, t.ButDisabled[i] ? 'd' : '.') + (t.ButChecked[i] ? 'c' : '.') +
           (t.ButSplit[i] ? 's' : '.') + t.ButCaption[i] + "|" + t.ButToolTip[i] + "|" +
           std::to_string(reinterpret_cast<uintptr_t>(t.ButPicture[i].get()));
  }
  return out;
}

// ---- Errors: an unknown ID, a split without a mark, a hidden tab ------------------------

struct RefusedCase {
  const char* name;
  // The call that must fail; the getters are in the table as well, since reading the state of an
  // unknown ID is an error and not a quiet false.
  std::function<void(ZelRibbon&)> call;
  int32_t number;
  // The source expected in the error. It defaults to the ribbon's own; the case of a picture
  // number missing from the list names the toolkit instead.
  const char* source = kRibbonSource;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedCallTest : public InteractionTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCallTest, RaisesItsNumberAndChangesNothing) {
  // Gives SelectTabHidden its hidden tab. It comes before the snapshot, so that this change is not
  // blamed on the call under test.
  r_.SetTabVisible("insert", false);
  const std::string before = Everything(r_);
  // Caught by hand because both number and source are checked and the ribbon is compared
  // afterwards.
  try {
    GetParam().call(r_);
    // FAIL returns from the test at once, so the comparison below runs only after an error was
    // raised.
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), GetParam().number);
    EXPECT_EQ(e.Source(), GetParam().source);
  }
  EXPECT_EQ(Everything(r_), before);
  EXPECT_TRUE(raised_.empty());
}

// Number 9 stands for an ID or picture number that is not found, and also for selecting a hidden
// tab; 5 is for an argument the item cannot take, a null picture or any split setting on a button
// without the mark. IDs are case-sensitive: "Paste" is not "paste".
INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedCallTest,
    testing::ValuesIn(std::vector<RefusedCase>{
        {"SetButtonEnabled", [](ZelRibbon& r) { r.SetButtonEnabled("nope", false); }, 9},
        {"ButtonEnabled", [](ZelRibbon& r) { r.ButtonEnabled("nope"); }, 9},
        {"SetCatLauncherEnabled", [](ZelRibbon& r) { r.SetCatLauncherEnabled("nope", false); }, 9},
        {"CatLauncherEnabled", [](ZelRibbon& r) { r.CatLauncherEnabled("nope"); }, 9},
        {"SetButtonChecked", [](ZelRibbon& r) { r.SetButtonChecked("nope", true); }, 9},
        {"ButtonChecked", [](ZelRibbon& r) { r.ButtonChecked("nope"); }, 9},
        {"SetButtonSplit", [](ZelRibbon& r) { r.SetButtonSplit("nope", true); }, 9},
        {"ButtonSplit", [](ZelRibbon& r) { r.ButtonSplit("nope"); }, 9},
        {"SetTabVisible", [](ZelRibbon& r) { r.SetTabVisible("nope", false); }, 9},
        {"TabVisible", [](ZelRibbon& r) { r.TabVisible("nope"); }, 9},
        {"SelectTab", [](ZelRibbon& r) { r.SelectTab("nope"); }, 9},
        {"SelectTabHidden", [](ZelRibbon& r) { r.SelectTab("insert"); }, 9},
        {"SetButtonCaption", [](ZelRibbon& r) { r.SetButtonCaption("nope", "x"); }, 9},
        {"SetButtonPicture", [](ZelRibbon& r) { r.SetButtonPicture("nope", 1); }, 9},
        {"SetButtonPictureNotInTheList", [](ZelRibbon& r) { r.SetButtonPicture("cut", 99); }, 9,
         ui::kToolkitSource},
        {"SetButtonOwnPicture",
         [](ZelRibbon& r) { r.SetButtonPicture("nope", r.Tables().ButPicture[0]); }, 9},
        {"SetButtonNullPicture", [](ZelRibbon& r) { r.SetButtonPicture("cut", nullptr); }, 5},
        {"SetButtonToolTip", [](ZelRibbon& r) { r.SetButtonToolTip("nope", "x"); }, 9},
        {"SetButtonToolTipDescription",
         [](ZelRibbon& r) { r.SetButtonToolTipDescription("nope", "x"); }, 9},
        {"SplitWithoutTheMark", [](ZelRibbon& r) { r.SetButtonSplit("cut", true); }, 5},
        {"UnsplitWithoutTheMark", [](ZelRibbon& r) { r.SetButtonSplit("cut", false); }, 5},
        {"IdsCompareExactly", [](ZelRibbon& r) { r.SetButtonEnabled("Paste", false); }, 9},
    }),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(ItemStateErrors, SetButtonPictureWithoutAnImageListRaises91AndStoresNothing) {
  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
  r.AddTab("t", "T");
  r.AddCat("c", "t", "C", false);
  // The button is added while the form still has its image list and so gets a picture; taking the
  // list away next leaves the later call nothing to look in.
  r.AddButton("b", "c", "B", 1);
  r.SetImageList(nullptr);
  // Keeps a pointer to the picture, so the last check compares identity and would notice even an
  // equal replacement.
  const ui::PicturePtr before = r.Tables().ButPicture[0];
  try {
    r.SetButtonPicture("b", 1);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ui::kErrObjectNotSet);
  }
  EXPECT_EQ(r.Tables().ButPicture[0], before);
}

// ---- Looks and events of each state, step by step ---------------------------------------

using Step = std::function<void(InteractionTest&, ZelRibbon&)>;

struct StateCase {
  const char* name;
  std::vector<std::pair<Step, Look>> steps;  // each action and the look after it
  // The events of all steps together, compared once at the end.
  std::vector<RaisedEvent> events;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

// The TEST_F tests further down share this fixture but have no parameter, so they must not call
// GetParam.
class ItemStateTest : public InteractionTest, public testing::WithParamInterface<StateCase> {};

// Each step runs on the state left by the one before. The checks are EXPECTs, so a wrong look does
// not stop the later steps, and the trace names the step counting from 1.
TEST_P(ItemStateTest, ShowsAndRaisesThis) {
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    SCOPED_TRACE("after step " + std::to_string(i + 1));
    GetParam().steps[i].first(*this, r_);
    EXPECT_EQ(ReadLook(r_), GetParam().steps[i].second);
  }
  EXPECT_EQ(raised_, GetParam().events);
}

// Wraps a change to the ribbon as a step that needs nothing from the fixture. The function is
// captured by copy, because the step is kept in a table and runs long after Call has returned.
Step Call(std::function<void(ZelRibbon&)> f) {
  return [f](InteractionTest&, ZelRibbon& r) { f(r); };
}
Step MoveTo(const char* family, int index) {
  // The family name is captured as a pointer, which is fine for the string literals passed here
  // but would dangle for a temporary string.
  return [=](InteractionTest& t, ZelRibbon&) { t.MoveOnto(family, index); };
}
Step ClickButton(int index) {
  return [=](InteractionTest& t, ZelRibbon&) { t.ClickOn("ButMouse", index); };
}
Step ClickLauncher(int block) {
  return [=](InteractionTest& t, ZelRibbon& r) {
    t.MoveToLauncher(block);
    t.MoveToLauncher(block);
    // The point is taken once after the moves and used for both events, so press and release land
    // on the same pixel.
    const Pixel p = test_support::CentreOf(r, "Cat_Dlg", block);
    t.DispatchAt(ui::InputType::kDown, p);
    t.DispatchAt(ui::InputType::kUp, p);
  };
}
const Step kRefresh = Call([](ZelRibbon& r) { r.Refresh(); });

// The look with the pointer on the enabled paste button: its block, the button's frame, its mark
// and the block's launcher are all lit.
const Look kPasteLit{
    .cats = {s::kClipboard}, .buttons = {s::kPaste}, .glyphs = {s::kPaste}, .dlg_on = {0}};
// The look when just the block answers, as it does with the pointer on a disabled paste button:
// block and launcher, but neither frame nor mark.
const Look kClipboardLit{.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}};

// Hover and checked are separate parts of the look. In the checked case, moving to Cut lights Cut
// while Bold stays in pressed, and unchecking removes that entry alone. In the case that changes
// tabs, View shows an empty look and returning to Home brings Bold's frame back, so the state
// lives with the item and not with its elements. A disabled launcher drops out of dlg_on while its
// block still lights.
INSTANTIATE_TEST_SUITE_P(
    States, ItemStateTest,
    testing::ValuesIn(std::vector<StateCase>{
        {"DisabledButtonLightsOnlyItsBlockAndRaisesNothing",
         {{Call([](ZelRibbon& r) { r.SetButtonEnabled("paste", false); }), Look{}},
          {MoveTo("ButMouse", s::kPaste), kClipboardLit},
          {ClickButton(s::kPaste), kClipboardLit}},
         {}},
        {"EnabledAgainItLightsAndClicks",
         {{Call([](ZelRibbon& r) { r.SetButtonEnabled("paste", false); }), Look{}},
          {Call([](ZelRibbon& r) { r.SetButtonEnabled("paste", true); }), Look{}},
          {MoveTo("ButMouse", s::kPaste), kPasteLit},
          {ClickButton(s::kPaste), kPasteLit}},
         {{"ButtonClick", "paste", "Paste"}}},
        {"CheckedButtonShowsItsFrameAtRestAndStillClicks",
         {{Call([](ZelRibbon& r) { r.SetButtonChecked("bold", true); }),
           Look{.pressed = {s::kBold}}},
          {ClickButton(s::kBold),
           Look{.cats = {s::kFont}, .buttons = {s::kBold}, .pressed = {s::kBold}}},
          {MoveTo("ButMouse", s::kCut), Look{.cats = {s::kClipboard},
                                             .buttons = {s::kCut},
                                             .dlg_on = {s::kClipboard},
                                             .pressed = {s::kBold}}},
          {Call([](ZelRibbon& r) { r.SetButtonChecked("bold", false); }),
           Look{.cats = {s::kClipboard}, .buttons = {s::kCut}, .dlg_on = {s::kClipboard}}}},
         {{"ButtonClick", "bold", "Bold"}}},
        {"StatesOutliveRefreshAndTabChanges",
         {{Call([](ZelRibbon& r) {
             // All three states are set in one step, so that the Refresh and the tab changes after
             // it have to carry them together.
             r.SetButtonChecked("bold", true);
             r.SetButtonEnabled("paste", false);
             r.SetCatLauncherEnabled("clip", false);
           }),
           Look{.pressed = {s::kBold}}},
          {kRefresh, Look{.pressed = {s::kBold}}},
          {[](InteractionTest& t, ZelRibbon&) { t.ClickOn("TabMouse", s::kView); }, Look{}},
          {[](InteractionTest& t, ZelRibbon&) { t.ClickOn("TabMouse", s::kHome); },
           Look{.pressed = {s::kBold}}},
          {MoveTo("ButMouse", s::kPaste), Look{.cats = {s::kClipboard}, .pressed = {s::kBold}}},
          {ClickButton(s::kPaste), Look{.cats = {s::kClipboard}, .pressed = {s::kBold}}}},
         {{"TabClick", "view", "View"}, {"TabClick", "home", "Home"}}},
        {"DisabledLauncherNeverLightsNorClicksWhileItsBlockLights",
         {{Call([](ZelRibbon& r) { r.SetCatLauncherEnabled("clip", false); }), Look{}},
          {MoveTo("CatMouse", s::kClipboard), Look{.cats = {s::kClipboard}}},
          {ClickLauncher(s::kClipboard), Look{.cats = {s::kClipboard}}}},
         {}},
        {"LauncherEnabledAgainClicks",
         {{Call([](ZelRibbon& r) { r.SetCatLauncherEnabled("clip", false); }), Look{}},
          {Call([](ZelRibbon& r) { r.SetCatLauncherEnabled("clip", true); }), Look{}},
          {ClickLauncher(s::kClipboard),
           Look{.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}, .dlg_over = {s::kClipboard}}}},
         {{"CatClick", "clip", "Clipboard"}}},
    }),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// What a state does to the elements' own looks: dimmed icon, mark and caption; the deepened
// frame of a checked button, normal while it is held.
TEST_F(ItemStateTest, DisabledButtonIsDimmedAndComesBackAsItWas) {
  // Remembered so that enabling can be checked to restore exactly this colour.
  const ui::Color caption = Label(r_, "Button_Caption", s::kPaste).ForeColor();
  r_.SetButtonEnabled("paste", false);
  EXPECT_FALSE(r_.ButtonEnabled("paste"));
  EXPECT_EQ(Image(r_, "Button_Icon", s::kPaste).Look(), PictureLook::kDimmed);
  EXPECT_EQ(Image(r_, "Glip_off", s::kPaste).Look(), PictureLook::kDimmed);
  EXPECT_NE(Label(r_, "Button_Caption", s::kPaste).ForeColor(), caption);
  // The button beside it keeps its normal look, so the dimming is per button.
  EXPECT_EQ(Image(r_, "Button_Icon", s::kCut).Look(), PictureLook::kNormal);
  r_.SetButtonEnabled("paste", true);
  EXPECT_EQ(Image(r_, "Button_Icon", s::kPaste).Look(), PictureLook::kNormal);
  EXPECT_EQ(Image(r_, "Glip_off", s::kPaste).Look(), PictureLook::kNormal);
  EXPECT_EQ(Label(r_, "Button_Caption", s::kPaste).ForeColor(), caption);
}

TEST_F(ItemStateTest, CheckedFrameIsThePressedFrameDeepenedAndPlainWhileHeld) {
  r_.SetButtonChecked("bold", true);
  EXPECT_TRUE(r_.ButtonChecked("bold"));
  EXPECT_EQ(Image(r_, "Button_center_over", s::kBold).Look(), PictureLook::kDeepened);
  MoveOnto("ButMouse", s::kBold);
  // While the mouse is down the frame has its plain pressed look, which tells a held button from
  // one that is checked and at rest.
  window_.Press();
  EXPECT_EQ(Image(r_, "Button_center_over", s::kBold).Look(), PictureLook::kNormal);
  window_.Release();
  EXPECT_EQ(Image(r_, "Button_center_over", s::kBold).Look(), PictureLook::kDeepened);
  // Still shown after the release, because the button stays checked; an unchecked button would
  // lose the frame here.
  EXPECT_TRUE(test_support::Shown(r_, "Button_center_over", s::kBold));
}

// Adding a button does not demand a new ID, so a setter has to go through all entries and not stop
// at the first match.
TEST_F(ItemStateTest, EveryEntryHoldingTheIdChanges) {
  r_.AddButton("bold", "font", "Bold again", 1);
  // Lays out the second button, so that both have elements when the state changes.
  r_.Refresh();
  r_.SetButtonEnabled("bold", false);
  EXPECT_EQ(Image(r_, "Button_Icon", s::kBold).Look(), PictureLook::kDimmed);
  EXPECT_EQ(Image(r_, "Button_Icon", s::kBold + 1).Look(), PictureLook::kDimmed);
  // Table slots count from 0 in the order of adding, so the two entries are 2 and 5. The elements
  // are numbered by their place in the panel, where the two buttons are neighbours.
  EXPECT_TRUE(r_.Tables().ButDisabled[2] && r_.Tables().ButDisabled[5]);
}

// ---- Split buttons -----------------------------------------------------------------------

enum class Part { kUpper, kLower };

struct SplitCase {
  const char* name;
  bool split;
  bool enabled;
  // Which part is clicked; the point is worked out from the laid-out elements by PointIn.
  Part part;
  std::vector<RaisedEvent> events;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

// As with ItemStateTest, the plain TEST_F test on this fixture runs without a parameter.
class SplitButtonTest : public InteractionTest, public testing::WithParamInterface<SplitCase> {
 protected:
  // A pixel in the middle of the icon, or on the button's last row but one (the sample's
  // icons are tall, so the mark's own row lies under the button).
  Pixel PointIn(Part part) const {
    const ui::LabelElement& hit = Label(r_, "ButMouse", s::kPaste);
    const int x = PixelOf(hit.Left() + hit.Width() / 2);
    // Top plus height is the first row below the button, so minus 1 is its last row and minus 2
    // the last but one. A button on rows 10 to 59 is hit at 58.
    if (part == Part::kLower) return {x, PixelOf(hit.Top() + hit.Height()) - 2};
    const ui::ImageElement& icon = Image(r_, "Button_Icon", s::kPaste);
    return {x, PixelOf(icon.Top() + icon.Height() / 2)};
  }
};

TEST_P(SplitButtonTest, PressAndReleaseRaiseOnlyThePartsEvent) {
  const SplitCase& c = GetParam();
  // Called just for the split cases, so the others test a button whose split state was left
  // untouched.
  if (c.split) r_.SetButtonSplit("paste", true);
  r_.SetButtonEnabled("paste", c.enabled);
  const Pixel p = PointIn(c.part);
  window_.Click(p.x, p.y);
  EXPECT_EQ(raised_, c.events);
  // A rectangle is there only when a drop-down was raised. It must be the whole button in pixels,
  // not its lower part, so that a host can place the menu against the button.
  if (!drop_down_rects_.empty()) {
    const ui::LabelElement& hit = Label(r_, "ButMouse", s::kPaste);
    EXPECT_EQ(drop_down_rects_.front(), (PixelRect{PixelOf(hit.Left()), PixelOf(hit.Top()),
                                                   PixelOf(hit.Width()), PixelOf(hit.Height())}));
  }
  // No pressed frame may stay behind, even when the press opened a menu instead of clicking.
  EXPECT_FALSE(test_support::Shown(r_, "Button_center_over", s::kPaste));
}

const RaisedEvent kPasteClick{"ButtonClick", "paste", "Paste"};
const RaisedEvent kPasteMenu{"ButtonDropDown", "paste", "Paste"};

// NotSplitTheMarkClicksAsBefore clicks the same point as the first case, so the split flag alone
// decides between menu and click. Disabling silences both parts.
INSTANTIATE_TEST_SUITE_P(
    Parts, SplitButtonTest,
    testing::ValuesIn(std::vector<SplitCase>{
        {"LowerPartOpensTheMenu", true, true, Part::kLower, {kPasteMenu}},
        {"UpperPartClicks", true, true, Part::kUpper, {kPasteClick}},
        {"NotSplitTheMarkClicksAsBefore", false, true, Part::kLower, {kPasteClick}},
        {"DisabledRaisesNothing", true, false, Part::kLower, {}},
        {"DisabledUpperPartToo", true, false, Part::kUpper, {}},
    }),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(SplitButtonTest, TheFramesShowTheTwoPartsAndOnlyWhileSplit) {
  r_.SetButtonSplit("paste", true);
  EXPECT_TRUE(r_.ButtonSplit("paste"));
  // The caption's foot, or the button's last caption-height when the mark's row lies under it.
  const ui::LabelElement& caption = Label(r_, "Button_Caption", s::kPaste);
  const ui::LabelElement& hit = Label(r_, "ButMouse", s::kPaste);
  // The divider is measured from the top of the frame, hence the subtraction. With the caption
  // from 900 to 1100, the button ending at 1200 and a frame top of 100, the line would lie at
  // min(1100, 1200 - 200) - 100 = 900.
  const float divider =
      std::min(caption.Top() + caption.Height(), hit.Top() + hit.Height() - caption.Height()) -
      Image(r_, "Button_center", s::kPaste).Top();
  // A divider of 0 means none, so a positive value is needed for the comparisons below to prove
  // anything.
  EXPECT_GT(divider, 0);
  EXPECT_EQ(Image(r_, "Button_center", s::kPaste).Divider(), divider);
  EXPECT_EQ(Image(r_, "Button_center_over", s::kPaste).Divider(), divider);
  r_.Refresh();
  EXPECT_EQ(Image(r_, "Button_center", s::kPaste).Divider(), divider);
  // The line goes at once, without a Refresh.
  r_.SetButtonSplit("paste", false);
  EXPECT_EQ(Image(r_, "Button_center", s::kPaste).Divider(), 0);
}

// ---- Repainting only what changed --------------------------------------------------------

struct RepaintCase {
  const char* name;
  std::function<void(ZelRibbon&)> change;
  int button;            // whose elements hold every repainted area
  bool hovered = false;  // the split shows on the frames only
};
void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }

class StateRepaintTest : public InteractionTest, public testing::WithParamInterface<RepaintCase> {};

// Makes the change, checks that each repainted area lies within the button's elements, then makes
// the same change again and expects no repainting at all.
TEST_P(StateRepaintTest, RepaintsOnlyTheButtonAndNothingWhenSetAgain) {
  // The pointer moves before the dirty list is cleared, so the repainting caused by hovering is
  // not counted.
  if (GetParam().hovered) MoveOnto("ButMouse", GetParam().button);
  ui::Surface& surface = ControlOf(r_).GetSurface();
  surface.ClearDirty();
  GetParam().change(r_);
  // An empty list would let the loop over the areas pass without checking anything.
  ASSERT_FALSE(surface.DirtyAreas().empty());
  // With a full repaint pending, the single areas would say nothing about what is really drawn.
  ASSERT_FALSE(surface.NeedsFullRepaint());
  // Starts with the button's hit area and grows to cover its icon, caption and marks, since these
  // can reach outside it.
  ui::Bounds b = Label(r_, "ButMouse", GetParam().button).GetBounds();
  for (const char* family : {"Button_Icon", "Button_Caption", "Glip_off", "Glip_on"}) {
    const ui::Bounds e = test_support::El(r_, family, GetParam().button).GetBounds();
    // Both far edges are worked out before b is overwritten, because a Bounds stores width and
    // height and its right edge moves with its left. Joining 0 to 100 with 50 to 120 gives left 0,
    // right 120 and width 120.
    const float right = std::max(b.Right(), e.Right()), bottom = std::max(b.Bottom(), e.Bottom());
    b = {std::min(b.left, e.left), std::min(b.top, e.top), 0, 0};
    b.width = right - b.left;
    b.height = bottom - b.top;
  }
  for (const ui::Bounds& a : surface.DirtyAreas()) {
    EXPECT_GE(a.left, b.left);
    EXPECT_GE(a.top, b.top);
    EXPECT_LE(a.Right(), b.Right());
    EXPECT_LE(a.Bottom(), b.Bottom());
  }
  surface.ClearDirty();
  // Setting a state that already holds must be a true no-op; a host may set states often, and each
  // needless repaint would cost drawing.
  GetParam().change(r_);
  EXPECT_TRUE(surface.DirtyAreas().empty());
}

INSTANTIATE_TEST_SUITE_P(
    States, StateRepaintTest,
    testing::ValuesIn(std::vector<RepaintCase>{
        {"Disabled", [](ZelRibbon& r) { r.SetButtonEnabled("paste", false); }, s::kPaste},
        {"Checked", [](ZelRibbon& r) { r.SetButtonChecked("bold", true); }, s::kBold},
        {"Split", [](ZelRibbon& r) { r.SetButtonSplit("paste", true); }, s::kPaste, true},
    }),
    [](const testing::TestParamInfo<RepaintCase>& info) { return std::string(info.param.name); });

// ---- Hidden tabs and SelectTab -----------------------------------------------------------

class TabStateTest : public InteractionTest {
 protected:
  std::vector<int> ShownTabs() const {
    std::vector<int> shown;
    // The bound is the last index and not a count, so the loop includes it.
    for (int i = 0; i <= test_support::Bound(r_, "TabMouse"); ++i) {
      if (test_support::Shown(r_, "TabMouse", i)) shown.push_back(i);
    }
    return shown;
  }
  float TabLeft(int i) const { return Label(r_, "TabMouse", i).Left(); }
};

TEST_F(TabStateTest, AHiddenTabIsZeroWideAtThePreviousTabsRightEdgeFromTheNextRefresh) {
  // Tabs adjoin, so the left edge of Insert is also the right edge of Home. It is read before the
  // change to have something to compare with.
  const float home_right = TabLeft(s::kInsert);
  const float view_left = TabLeft(s::kView);
  r_.SetTabVisible("insert", false);
  EXPECT_FALSE(r_.TabVisible("insert"));
  EXPECT_EQ(ShownTabs(), (std::vector<int>{0, 1, 2}));  // not before the Refresh
  r_.Refresh();
  EXPECT_EQ(ShownTabs(), (std::vector<int>{0, 2}));
  EXPECT_EQ(TabLeft(s::kInsert), home_right);
  EXPECT_EQ(Label(r_, "TabMouse", s::kInsert).Width(), 0);
  // View moves left into the gap, although it keeps its index 2.
  EXPECT_EQ(TabLeft(s::kView), home_right);
  // Every index rule still holds: a click on tab 2 selects TabID(2).
  ClickOn("TabMouse", s::kView);
  EXPECT_EQ(r_.CurrentTab(), "view");
  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{s::kView});
  r_.SetTabVisible("insert", true);
  r_.Refresh();
  EXPECT_EQ(ShownTabs(), (std::vector<int>{0, 1, 2}));
  // Showing the tab again restores the old layout exactly, so hiding loses nothing.
  EXPECT_EQ(TabLeft(s::kView), view_left);
}

TEST_F(TabStateTest, HidingTheCurrentTabSelectsTheFirstVisibleWithoutTabClick) {
  r_.SetTabVisible("home", false);
  r_.Refresh();
  // The Refresh notices that the current tab is hidden and moves the selection on; the event list
  // at the end confirms that the host gets no TabClick for it.
  EXPECT_EQ(r_.CurrentTab(), "insert");
  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{s::kInsert});
  // The sample's Insert tab has no blocks, so an empty panel also proves that Home's blocks were
  // taken away.
  EXPECT_TRUE(test_support::PanelCaptions(r_).empty());
  r_.SetTabVisible("home", true);
  r_.Refresh();
  // Showing Home again does not give it the selection back; the tab chosen meanwhile stays
  // current.
  EXPECT_EQ(r_.CurrentTab(), "insert");
  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{s::kInsert});
  EXPECT_TRUE(raised_.empty());
}

TEST_F(TabStateTest, WithEveryTabHiddenNothingIsSelectedUntilOneShows) {
  for (const char* id : {"home", "insert", "view"}) r_.SetTabVisible(id, false);
  r_.Refresh();
  // An empty ID stands for no tab, which a host has to expect from CurrentTab once all of them are
  // hidden.
  EXPECT_EQ(r_.CurrentTab(), "");
  EXPECT_TRUE(ShownTabs().empty());
  EXPECT_TRUE(SelectedTabs(r_).empty());
  r_.SetTabVisible("view", true);
  r_.Refresh();
  // The Refresh that finds a visible tab while none is current selects it and fills its panel.
  EXPECT_EQ(r_.CurrentTab(), "view");
  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{s::kView});
  EXPECT_EQ(test_support::PanelCaptions(r_), (std::vector<std::string>{"Layout", "Tables"}));
}

TEST_F(TabStateTest, SelectTabRunsTheClicksSelectionWithoutTabClick) {
  // Puts the pointer where a real click would have it; the look after the selection must be empty,
  // as it is after a click.
  MoveOnto("TabMouse", s::kView);
  r_.SelectTab("view");
  EXPECT_EQ(r_.CurrentTab(), "view");
  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{s::kView});
  EXPECT_EQ(ReadLook(r_), Look{});
  // Both captions change colour: the new tab takes the active colour and the old one goes back to
  // the ordinary one.
  EXPECT_EQ(Label(r_, "Tab_caption", s::kView).ForeColor(), r_.ActiveTabTextColor());
  EXPECT_EQ(Label(r_, "Tab_caption", s::kHome).ForeColor(), r_.TabTextColor());
  EXPECT_EQ(test_support::PanelCaptions(r_), (std::vector<std::string>{"Layout", "Tables"}));
  EXPECT_TRUE(raised_.empty());
}

TEST(SelectTabBeforeRefresh, BecomesTheTabTheRefreshSelects) {
  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
  test_support::AddSampleContent(r);
  // Selecting works on the tables before there is any layout. View is not the first tab, so a
  // Refresh that simply took the first would be noticed.
  r.SelectTab("view");
  EXPECT_EQ(r.CurrentTab(), "view");
  r.Refresh();
  EXPECT_EQ(SelectedTabs(r), std::vector<int>{s::kView});
}

// ---- Caption, picture and tooltip --------------------------------------------------------

TEST_F(ItemStateTest, SettersFollowAddButtonsRulesFromTheNextRefresh) {
  r_.SetButtonCaption("bold", "Heavy\r\nType");
  r_.SetButtonToolTip("cut", "Cut it\r\nout");
  r_.SetButtonPicture("bold", 7);
  // The setters write to the tables alone, so the elements keep the old texts until the Refresh.
  EXPECT_EQ(Label(r_, "Button_Caption", s::kBold).Caption(), "Bold");
  r_.Refresh();
  EXPECT_EQ(Label(r_, "Button_Caption", s::kBold).Caption(), "Heavy\r\nType");
  // Bold has no tooltip of its own, so it takes the caption, with the line break turned into one
  // space.
  EXPECT_EQ(Label(r_, "ButMouse", s::kBold).ToolTipText(), "Heavy Type");  // follows
  EXPECT_EQ(Label(r_, "ButMouse", s::kCut).ToolTipText(), "Cut it out");
  // Compares pointers: the element shows the very picture held by the list.
  EXPECT_EQ(Image(r_, "Button_Icon", s::kBold).Picture(), form_.icons->Item(7));
  // A picture of the host's own, from no list, the same way.
  const ui::PicturePtr own =
      std::make_shared<ui::Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF00FF00u));
  r_.SetButtonPicture("cut", own);
  r_.Refresh();
  EXPECT_EQ(Image(r_, "Button_Icon", s::kCut).Picture(), own);
  // A tooltip given stays; emptied, it follows the caption again.
  r_.SetButtonCaption("paste", "Put");
  r_.Refresh();
  // Paste was given a tooltip when it was added, so the new caption does not replace it.
  EXPECT_EQ(Label(r_, "ButMouse", s::kPaste).ToolTipText(), "Paste from the clipboard");
  r_.SetButtonToolTip("paste", "");
  r_.Refresh();
  EXPECT_EQ(Label(r_, "ButMouse", s::kPaste).ToolTipText(), "Put");
}

TEST_F(ItemStateTest, DescriptionMakesTheTooltipRichFromTheNextRefreshAndEmptyTakesItAway) {
  r_.SetButtonToolTipDescription("cut", "Moves the selection to the clipboard");
  // The element stays plain until the Refresh, as with the other texts.
  EXPECT_TRUE(Label(r_, "ButMouse", s::kCut).ToolTipDescription().empty());
  r_.Refresh();
  EXPECT_EQ(Label(r_, "ButMouse", s::kCut).ToolTipDescription(),
            "Moves the selection to the clipboard");
  EXPECT_EQ(Label(r_, "ButMouse", s::kCut).ToolTipText(), "Cut Selection") << "the title";
  EXPECT_TRUE(Label(r_, "ButMouse", s::kPaste).ToolTipDescription().empty()) << "others plain";
  // Takes a new tree on each call and returns a copy of the text, because the tree is gone when
  // the lambda ends. A missing node gives a text that matches neither expectation, so the test
  // fails without dereferencing null.
  const auto described = [&] {
    const ui::AccessibleNode tree = r_.AccessibleTree("Ribbon");
    const ui::AccessibleNode* cut = tree.Find("button/cut");
    return cut ? cut->description : std::string("(no node)");
  };
  // The longer description wins over the tooltip in the tree while one is set.
  EXPECT_EQ(described(), "Moves the selection to the clipboard");
  r_.SetButtonToolTipDescription("cut", "");
  r_.Refresh();
  EXPECT_TRUE(Label(r_, "ButMouse", s::kCut).ToolTipDescription().empty());
  EXPECT_EQ(described(), "Cut Selection") << "the tooltip again";
}

}  // namespace
}  // namespace zel
