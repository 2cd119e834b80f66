// The pressed look of buttons and the click events: any mouse button shows and hides the
// pressed frame, only a left press and release on one element is a click, ButtonClick and
// CatClick carry what the builders wrote, clicks elsewhere raise nothing, and a handler that
// throws is reported while the ribbon keeps working.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ribbon/support/interaction_fixture.h"

namespace zel {
namespace {

using test_support::El;
using test_support::InteractionTest;
using test_support::Look;
using test_support::Pixel;
using test_support::RaisedEvent;
using test_support::ReadLook;
using ui::InputType;
using ui::MouseButton;
namespace s = test_support::sample;

// ---- ButtonClick ------------------------------------------------------------------------

struct ButtonClickCase {
  // Becomes the suffix of the generated test name through the lambda given to
  // INSTANTIATE_TEST_SUITE_P. GoogleTest accepts just letters, digits and underscores there, and
  // two cases of one suite must not share a name.
  std::string name;
  // Tab that has to be selected before the button can be clicked. kHome stands for no tab click at
  // all, since the test takes that tab as already selected.
  int tab;
  int button;
  RaisedEvent event;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ButtonClickCase& c, std::ostream* out) { *out << c.name; }

class ButtonClickTest : public InteractionTest,
                        public testing::WithParamInterface<ButtonClickCase> {};

TEST_P(ButtonClickTest, CarriesTheButtonsIdAndCaptionAsShown) {
  const ButtonClickCase& c = GetParam();
  // The tab click can leave an event of its own in raised_, so the list is cleared after it.
  // Without that the comparison below would see two events for the cases on another tab.
  if (c.tab != s::kHome) ClickOn("TabMouse", c.tab);
  raised_.clear();
  // Lives outside the handler because the look has to be taken while the handler runs. Reading it
  // after ClickOn returns could not tell whether the pressed frame went away before or after the
  // event.
  Look at_event;
  // This assignment replaces the handler the fixture records with, so the lambda has to append to
  // raised_ itself in the same form.
  r_.ButtonClick = [&](const std::string& id, const std::string& caption) {
    raised_.push_back({"ButtonClick", id, caption});
    at_event = ReadLook(r_);
  };
  ClickOn("ButMouse", c.button);
  // Comparing the whole list catches a missing event, a second one and a wrong ID or caption in
  // one check.
  EXPECT_EQ(raised_, std::vector<RaisedEvent>{c.event});
  // The release came first: the pressed frame is gone, the hover frame stays.
  EXPECT_TRUE(at_event.pressed.empty());
  // Also proves that the handler ran: at_event starts out empty, so the check on the pressed frame
  // alone would pass without any event.
  EXPECT_EQ(at_event.buttons, std::vector<int>{c.button});
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonClickTest,
    testing::ValuesIn(std::vector<ButtonClickCase>{
        {"WithDropDownMark", s::kHome, s::kPaste, {"ButtonClick", "paste", "Paste"}},
        {"TwoLineCaptionKeepsItsLineBreak",
         s::kHome,
         s::kCut,
         {"ButtonClick", "cut", "Cut\r\nSelection"}},
        {"InTheSecondBlock", s::kHome, s::kBold, {"ButtonClick", "bold", "Bold"}},
        {"OnAnotherTab", s::kView, s::kTable, {"ButtonClick", "table", "Table"}},
    }),
    [](const testing::TestParamInfo<ButtonClickCase>& info) { return info.param.name; });

// ---- Pressed frame per mouse button -------------------------------------------------------

struct MouseButtonCase {
  std::string name;
  MouseButton button;
  // Whether a press and release of this mouse button raises ButtonClick. The frame is expected to
  // behave alike in both cases.
  bool clicks;
};
void PrintTo(const MouseButtonCase& c, std::ostream* out) { *out << c.name; }

class PressedFrameTest : public InteractionTest,
                         public testing::WithParamInterface<MouseButtonCase> {};

TEST_P(PressedFrameTest, ShownFromPressToReleaseOverTheHoverFrame) {
  // Pointing at a button lights its category and that category's launcher along with it. The glyph
  // entry is there because Paste has a drop-down mark; kCutLit below, for a button without one,
  // has none.
  const Look lit{.cats = {s::kClipboard},
                 .buttons = {s::kPaste},
                 .glyphs = {s::kPaste},
                 .dlg_on = {s::kClipboard}};
  // Built as a copy of the lit look so that the test fails if the press changes anything besides
  // the pressed frame.
  Look pressed = lit;
  pressed.pressed = {s::kPaste};

  MoveOnto("ButMouse", s::kPaste);
  // Press takes no position and acts where the pointer is, so the move onto the button has to come
  // first.
  window_.Press(GetParam().button);
  EXPECT_EQ(ReadLook(r_), pressed);
  window_.Wait(1000);  // held: nothing changes
  EXPECT_EQ(ReadLook(r_), pressed);
  window_.Release(GetParam().button);
  EXPECT_EQ(ReadLook(r_), lit);
  const std::vector<RaisedEvent> click = {{"ButtonClick", "paste", "Paste"}};
  // The events are compared after the release for each mouse button, so a right or middle click
  // that raised anything would fail here even with the right frames.
  EXPECT_EQ(raised_, GetParam().clicks ? click : std::vector<RaisedEvent>{});
}

INSTANTIATE_TEST_SUITE_P(MouseButtons, PressedFrameTest,
                         testing::ValuesIn(std::vector<MouseButtonCase>{
                             {"Left", MouseButton::kLeft, true},
                             {"Right", MouseButton::kRight, false},
                             {"Middle", MouseButton::kMiddle, false},
                         }),
                         [](const testing::TestParamInfo<MouseButtonCase>& info) {
                           return info.param.name;
                         });

// The press handler tests nothing: a button that is not lit shows its pressed frame too.
TEST_F(PressedFrameTest, PressOnAnUnlitButtonShowsOnlyThePressedFrame) {
  // This is a TEST_F on a parameterized fixture: it runs once, without a parameter, and must not
  // call GetParam. The press is dispatched with no move before it, which is why the button is
  // still unlit.
  const Pixel p = test_support::TopmostPixel(r_, "ButMouse", s::kBold);
  DispatchAt(InputType::kDown, p, MouseButton::kRight);
  // Members left out of a Look are empty lists, so this also demands that the press lights neither
  // the button nor its category.
  EXPECT_EQ(ReadLook(r_), (Look{.pressed = {s::kBold}}));
  DispatchAt(InputType::kUp, p, MouseButton::kRight);
  EXPECT_EQ(ReadLook(r_), Look{});
}

// ---- Press, drag, release ---------------------------------------------------------------

struct Act {
  // Selects which branch of DragTest runs for the step.
  enum Op { kMove, kPress, kRelease } op;
  // Family and index name the element to move onto. The test reads them for kMove alone, so kPress
  // and kRelease leave them at their defaults.
  const char* family = "";
  int index = 0;
};
Act MoveTo(const char* family, int index) { return {Act::kMove, family, index}; }
// A complete action, not the enumerator of the same name. The enumerator is scoped inside Act, so
// both names can exist side by side in the tables below.
constexpr Act kPress{Act::kPress};
constexpr Act kRelease{Act::kRelease};

struct DragCase {
  std::string name;
  std::vector<std::pair<Act, Look>> steps;  // each action and the look after it
  // The events of the whole sequence, in order, compared once after the last step. An empty list
  // means that the drag must end without a click.
  std::vector<RaisedEvent> events;
};
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class DragTest : public InteractionTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, ReleaseGoesToThePressedElementAndClicksOnlyThere) {
  // The steps share one ribbon and build on each other, so a wrong look after one step often shows
  // up in later ones too. The trace counts from 1 to match the position in the case's list; the
  // first failing step is the one to look at.
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    SCOPED_TRACE("after step " + std::to_string(i + 1));
    const Act& act = GetParam().steps[i].first;
    if (act.op == Act::kMove) MoveOnto(act.family, act.index);
    if (act.op == Act::kPress) window_.Press();
    if (act.op == Act::kRelease) window_.Release();
    // The full look is compared after each action, not just at the end, so a frame that appears
    // and vanishes again between two steps' ends is the sole thing this can miss.
    EXPECT_EQ(ReadLook(r_), GetParam().steps[i].second);
  }
  EXPECT_EQ(raised_, GetParam().events);
}

const Look kPasteLit{.cats = {s::kClipboard},
                     .buttons = {s::kPaste},
                     .glyphs = {s::kPaste},
                     .dlg_on = {s::kClipboard}};
// kPasteLit plus the pressed frame. A drag that returns to Paste with the mouse button still down
// is expected to come back to exactly this look.
const Look kPastePressed{.cats = {s::kClipboard},
                         .buttons = {s::kPaste},
                         .glyphs = {s::kPaste},
                         .dlg_on = {s::kClipboard},
                         .pressed = {s::kPaste}};
const Look kCutLit{.cats = {s::kClipboard}, .buttons = {s::kCut}, .dlg_on = {s::kClipboard}};

// Each case starts from a fresh fixture. In OntoAnotherButton, for example, the press marks Paste,
// the move to Cut gives buttons {kCut} with pressed still {kPaste}, and the release leaves kCutLit
// and no event, because press and release fell on different buttons.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragTest,
    testing::ValuesIn(std::vector<DragCase>{
        {"OntoAnotherButton",
         {{MoveTo("ButMouse", s::kPaste), kPasteLit},
          {kPress, kPastePressed},
          // The move goes to the button under the pointer, which lights; the pressed frame
          // stays on the button that took the press.
          {MoveTo("ButMouse", s::kCut),
           {.cats = {s::kClipboard},
            .buttons = {s::kCut},
            .dlg_on = {s::kClipboard},
            .pressed = {s::kPaste}}},
          {kRelease, kCutLit}},
         {}},
        {"AwayAndBackOntoTheSameButton",
         {{MoveTo("ButMouse", s::kPaste), kPasteLit},
          {kPress, kPastePressed},
          {MoveTo("ButMouse", s::kBold),
           {.cats = {s::kFont}, .buttons = {s::kBold}, .pressed = {s::kPaste}}},
          {MoveTo("ButMouse", s::kPaste), kPastePressed},
          {kRelease, kPasteLit}},
         {{"ButtonClick", "paste", "Paste"}}},
        {"OntoTheCategoryArea",
         {{MoveTo("ButMouse", s::kCut), kCutLit},
          {kPress,
           {.cats = {s::kClipboard},
            .buttons = {s::kCut},
            .dlg_on = {s::kClipboard},
            .pressed = {s::kCut}}},
          {MoveTo("CatMouse", s::kClipboard),
           {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}, .pressed = {s::kCut}}},
          {kRelease, {.cats = {s::kClipboard}, .dlg_on = {s::kClipboard}}}},
         {}},
        // Released over a tab: neither a button click nor a tab selection.
        {"OntoATab",
         {{MoveTo("ButMouse", s::kPaste), kPasteLit},
          {kPress, kPastePressed},
          {MoveTo("TabMouse", s::kView), {.tabs = {s::kView}, .pressed = {s::kPaste}}},
          {kRelease, {.tabs = {s::kView}}}},
         {}},
        // Pressed on a tab: the release goes back to the tab, so no pressed frame ever shows.
        {"FromATabOntoAButton",
         {{MoveTo("TabMouse", s::kView), {.tabs = {s::kView}}},
          {kPress, {.tabs = {s::kView}}},
          {MoveTo("ButMouse", s::kPaste), kPasteLit},
          {kRelease, kPasteLit}},
         {}},
    }),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

// ---- CatClick ---------------------------------------------------------------------------

struct LauncherCase {
  std::string name;
  int tab;
  // Position of the category among the blocks of the selected tab. It serves as the index into
  // CatMouse and the launcher families alike.
  int block;
  RaisedEvent event;
};
void PrintTo(const LauncherCase& c, std::ostream* out) { *out << c.name; }

class LauncherClickTest : public InteractionTest,
                          public testing::WithParamInterface<LauncherCase> {};

// The block index, not the table index, finds the category's ID and caption.
TEST_P(LauncherClickTest, ClickOnTheLitLauncherRaisesCatClick) {
  const LauncherCase& c = GetParam();
  if (c.tab != s::kHome) ClickOn("TabMouse", c.tab);
  raised_.clear();
  // The launcher reaches its over look in two moves: entering the category brings up Cat_Dlg_on,
  // and moving onto the launcher then brings up Cat_Dlg_over. CatClick is expected from that last
  // image, so neither move can be dropped.
  MoveOnto("CatMouse", c.block);
  MoveToLauncher(c.block);
  const Pixel p = test_support::CentreOf(r_, "Cat_Dlg", c.block);
  // Guards the premise of the test. If another element lay on top at this pixel, the click would
  // exercise that element instead, so the test stops here rather than report a misleading event
  // mismatch.
  ASSERT_EQ(ControlOf(r_).GetSurface().HitTestPixel(p.x, p.y), &El(r_, "Cat_Dlg_over", c.block));
  window_.Click(p.x, p.y);
  EXPECT_EQ(raised_, std::vector<RaisedEvent>{c.event});
  // The launcher has no pressed look, and the pointer still rests on it.
  EXPECT_EQ(ReadLook(r_), (Look{.cats = {c.block}, .dlg_on = {c.block}, .dlg_over = {c.block}}));
}

INSTANTIATE_TEST_SUITE_P(
    Launchers, LauncherClickTest,
    testing::ValuesIn(std::vector<LauncherCase>{
        {"FirstBlock", s::kHome, s::kClipboard, {"CatClick", "clip", "Clipboard"}},
        {"SecondBlockOfAnotherTab", s::kView, s::kTables, {"CatClick", "tables", "Tables"}},
    }),
    [](const testing::TestParamInfo<LauncherCase>& info) { return info.param.name; });

// ---- Clicks that raise nothing ----------------------------------------------------------

struct SilentClickCase {
  std::string name;
  // Prepares the state and returns where the press and release happen, with no move between.
  std::function<Pixel(InteractionTest&, const ZelRibbon&)> prepare;
  // Checked by a hit test before the press. It keeps a case from passing merely because its pixel
  // missed the element it is named after.
  const char* target;  // the element that takes the press
  int index;
};
void PrintTo(const SilentClickCase& c, std::ostream* out) { *out << c.name; }

class SilentClickTest : public InteractionTest,
                        public testing::WithParamInterface<SilentClickCase> {};

TEST_P(SilentClickTest, RaisesNoEvent) {
  const SilentClickCase& c = GetParam();
  // Must run before the hit test, since the moves made by some cases change which image lies on
  // top at the pixel.
  const Pixel p = c.prepare(*this, r_);
  ASSERT_EQ(ControlOf(r_).GetSurface().HitTestPixel(p.x, p.y), &El(r_, c.target, c.index));
  // Press and release go straight to the pixel with no move in between. A move could light the
  // launcher and turn a silent click into a CatClick.
  DispatchAt(InputType::kDown, p);
  DispatchAt(InputType::kUp, p);
  EXPECT_EQ(raised_, std::vector<RaisedEvent>{});
}

INSTANTIATE_TEST_SUITE_P(Targets, SilentClickTest,
                         testing::ValuesIn(std::vector<SilentClickCase>{
                             {"CategoryArea",
                              [](InteractionTest&, const ZelRibbon& r) {
                                return test_support::TopmostPixel(r, "CatMouse", s::kClipboard);
                              },
                              "CatMouse", s::kClipboard},
                             {"CategoryCaption",
                              [](InteractionTest&, const ZelRibbon& r) {
                                // The pixel is taken from the caption, but the press is expected
                                // on the category's hit area, not on the label.
                                return test_support::CentreOf(r, "Cat_Caption", s::kFont);
                              },
                              "CatMouse", s::kFont},
                             {"RestingLauncher",
                              [](InteractionTest&, const ZelRibbon& r) {
                                // No move comes first, so the launcher is still in its resting
                                // look and Cat_Dlg itself takes the press.
                                return test_support::CentreOf(r, "Cat_Dlg", s::kClipboard);
                              },
                              "Cat_Dlg", s::kClipboard},
                             {"LauncherOfALitCategory",
                              [](InteractionTest& t, const ZelRibbon& r) {
                                // Lights the category, which brings up Cat_Dlg_on. The pointer has
                                // not been on the launcher itself, so Cat_Dlg_over is not showing.
                                t.MoveOnto("CatMouse", s::kClipboard);
                                return test_support::CentreOf(r, "Cat_Dlg", s::kClipboard);
                              },
                              "Cat_Dlg_on", s::kClipboard},
                             {"WhereACategoryWithoutLauncherWouldHaveIt",
                              [](InteractionTest& t, const ZelRibbon& r) {
                                // Two moves to the same spot follow the order that lights a
                                // launcher elsewhere: the first enters the category, the second
                                // arrives with the category already lit. Here the press must still
                                // land on CatMouse.
                                t.MoveToLauncher(s::kFont);
                                t.MoveToLauncher(s::kFont);
                                return test_support::CentreOf(r, "Cat_Dlg", s::kFont);
                              },
                              "CatMouse", s::kFont},
                             {"Background",
                              [](InteractionTest&, const ZelRibbon& r) {
                                return test_support::TopmostPixel(r, "Barra2", 0);
                              },
                              "Barra2", 0},
                         }),
                         [](const testing::TestParamInfo<SilentClickCase>& info) {
                           return info.param.name;
                         });

// ---- A host handler that throws ---------------------------------------------------------

struct ThrowingCase {
  std::string name;
  // A pointer to member, so that one test body can install its handler on TabClick, ButtonClick or
  // CatClick.
  RibbonEvent ZelRibbon::*handler;
  // Performs the gesture that raises the event once. The test calls it twice on the same ribbon,
  // so it has to work again from the state it leaves behind.
  std::function<void(InteractionTest&)> click;
};
void PrintTo(const ThrowingCase& c, std::ostream* out) { *out << c.name; }

class ThrowingHandlerTest : public InteractionTest,
                            public testing::WithParamInterface<ThrowingCase> {};

TEST_P(ThrowingHandlerTest, IsReportedAndTheRibbonKeepsWorking) {
  std::vector<std::string> reported;
  // Installed before the first click, so that the exception thrown by the handler ends up in this
  // list.
  ControlOf(r_).GetSurface().SetErrorSink(
      [&](const std::exception& e) { reported.push_back(e.what()); });
  int calls = 0;
  // The member access binds tighter than the pointer-to-member operator, so GetParam().handler is
  // evaluated first and then applied to r_. The counter shows that the handler ran, apart from
  // whether its exception was reported.
  r_.*GetParam().handler = [&](const std::string&, const std::string&) {
    ++calls;
    throw std::runtime_error("host handler failed");
  };

  GetParam().click(*this);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reported, std::vector<std::string>{"host handler failed"});
  // The throw must not leave the button stuck in its pressed look.
  EXPECT_TRUE(ReadLook(r_).pressed.empty());

  // The second round shows that a handler which threw once stays connected and is reported again.
  GetParam().click(*this);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(reported.size(), 2u);
  MoveOnto("TabMouse", s::kInsert);
  EXPECT_EQ(ReadLook(r_), (Look{.tabs = {s::kInsert}}));
}

INSTANTIATE_TEST_SUITE_P(Events, ThrowingHandlerTest,
                         testing::ValuesIn(std::vector<ThrowingCase>{
                             {"TabClick", &ZelRibbon::TabClick,
                              [](InteractionTest& t) { t.ClickOn("TabMouse", s::kView); }},
                             {"ButtonClick", &ZelRibbon::ButtonClick,
                              [](InteractionTest& t) { t.ClickOn("ButMouse", s::kPaste); }},
                             {"CatClick", &ZelRibbon::CatClick,
                              [](InteractionTest& t) {
                                // Repeats the two moves that bring up Cat_Dlg_over before clicking
                                // it. On the second call the pointer starts on the launcher, and
                                // the first move takes it back to the category area.
                                t.MoveOnto("CatMouse", s::kClipboard);
                                t.MoveToLauncher(s::kClipboard);
                                t.ClickOn("Cat_Dlg_over", s::kClipboard);
                              }},
                         }),
                         [](const testing::TestParamInfo<ThrowingCase>& info) {
                           return info.param.name;
                         });

// The selection is complete before TabClick runs, so a throwing handler loses none of it.
TEST_F(ThrowingHandlerTest, TabSelectionIsCompleteDespiteTheThrow) {
  // Drops the exception, because this test looks at the state left behind and not at the report.
  ControlOf(r_).GetSurface().SetErrorSink([](const std::exception&) {});
  r_.TabClick = [](const std::string&, const std::string&) { throw std::runtime_error("x"); };
  ClickOn("TabMouse", s::kView);
  // Checks the selection in three places: the ID the ribbon returns, the tab drawn as selected,
  // and the category blocks built for it. A throw that cut the work short could leave them
  // disagreeing.
  EXPECT_EQ(r_.CurrentTab(), "view");
  EXPECT_EQ(test_support::SelectedTabs(r_), std::vector<int>{s::kView});
  EXPECT_EQ(test_support::PanelCaptions(r_), (std::vector<std::string>{"Layout", "Tables"}));
}

}  // namespace
}  // namespace zel
