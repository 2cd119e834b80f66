// Re-entrant runs: the panel build lets pending input run once, so a tab click queued before
// another tab's click runs in full inside that click's build; and host handlers that call
// back into the control (Refresh, AddTab) from inside an event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ribbon/support/interaction_fixture.h"

namespace zel {
namespace {

using test_support::Bound;
using test_support::InteractionTest;
using test_support::Label;
using test_support::Look;
using test_support::PanelCaptions;
using test_support::Pixel;
using test_support::RaisedEvent;
using test_support::ReadLook;
using test_support::SelectedTabs;
using test_support::TopmostPixel;
using ui::InputType;
namespace s = test_support::sample;

// What the host's TabClick handler saw: the event and the control's state at that moment.
struct Heard {
  std::string id;
  std::string current_tab;
  std::vector<std::string> panel;
  bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* out) {
  *out << "TabClick(" << h.id << ") with CurrentTab " << h.current_tab << " and "
       << testing::PrintToString(h.panel);
}

struct NestedCase {
  std::string name;
  int start;  // selected before the scenario
  int outer;  // clicked now
  int inner;  // queued before, dispatched inside the outer click's build
  std::vector<Heard> heard;
};
void PrintTo(const NestedCase& c, std::ostream* out) { *out << c.name; }

class NestedTabClickTest : public InteractionTest,
                           public testing::WithParamInterface<NestedCase> {};

TEST_P(NestedTabClickTest, QueuedClickRunsInFullInsideTheBuildAndIsHeardFirst) {
  const NestedCase& c = GetParam();
  if (c.start != s::kHome) ClickOn("TabMouse", c.start);
  std::vector<Heard> heard;
  r_.TabClick = [&](const std::string& id, const std::string&) {
    heard.push_back({id, r_.CurrentTab(), PanelCaptions(r_)});
  };
  const Pixel inner = TopmostPixel(r_, "TabMouse", c.inner);
  const Pixel outer = TopmostPixel(r_, "TabMouse", c.outer);
  for (InputType type : {InputType::kMove, InputType::kDown, InputType::kUp}) {
    ui::InputEvent ev{type, inner.x, inner.y, ui::MouseButton::kNone};
    if (type != InputType::kMove) ev.button = ui::MouseButton::kLeft;
    ControlOf(r_).GetSurface().PostInput(ev);
  }
  DispatchAt(InputType::kMove, outer);
  DispatchAt(InputType::kDown, outer);
  DispatchAt(InputType::kUp, outer);

  EXPECT_EQ(heard, c.heard);
  EXPECT_EQ(ControlOf(r_).GetSurface().PendingInput(), 0u);
  // The inner click's selection stands: the outer one has nothing left to do after its build.
  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{c.inner});
  for (int j = 0; j <= Bound(r_, "TabMouse"); ++j) {
    EXPECT_EQ(Label(r_, "Tab_caption", j).ForeColor(),
              j == c.inner ? r_.ActiveTabTextColor() : r_.TabTextColor())
        << "caption " << j;
  }
  EXPECT_EQ(PanelCaptions(r_), c.heard.front().panel);
  EXPECT_EQ(Bound(r_, "CatMouse"),
            std::max<int>(0, static_cast<int>(c.heard.front().panel.size()) - 1));
  EXPECT_EQ(ReadLook(r_), Look{});
}

const std::vector<std::string> kHomePanel = {"Clipboard", "Font"};
const std::vector<std::string> kViewPanel = {"Layout", "Tables"};

INSTANTIATE_TEST_SUITE_P(
    Pairs, NestedTabClickTest,
    testing::ValuesIn(std::vector<NestedCase>{
        // The outer build made Home's panel; the inner one replaces it with View's.
        {"InnerTabReplacesThePanel",
         s::kInsert,
         s::kHome,
         s::kView,
         {{"view", "view", kViewPanel}, {"home", "view", kViewPanel}}},
        {"InnerTabEmptiesThePanel",
         s::kHome,
         s::kView,
         s::kInsert,
         {{"insert", "insert", {}}, {"view", "insert", {}}}},
        {"SameTabTwice",
         s::kHome,
         s::kView,
         s::kView,
         {{"view", "view", kViewPanel}, {"view", "view", kViewPanel}}},
    }),
    [](const testing::TestParamInfo<NestedCase>& info) { return info.param.name; });

// ---- Handlers that call back into the control -------------------------------------------

struct CallbackCase {
  std::string name;
  RibbonEvent ZelRibbon::*handler;
  std::function<void(InteractionTest&)> click;
  std::function<void(ZelRibbon&)> call_back;
  RaisedEvent event;
  int tabs_after;
};
void PrintTo(const CallbackCase& c, std::ostream* out) { *out << c.name; }

class CallbackTest : public InteractionTest, public testing::WithParamInterface<CallbackCase> {};

// The handler runs inside the click, while the element clicked may be unloaded by the
// rebuild it asks for; the click handling has nothing left to read afterwards.
TEST_P(CallbackTest, HandlerMayRebuildTheControlFromInsideItsEvent) {
  const CallbackCase& c = GetParam();
  const std::vector<std::string> panel_before = PanelCaptions(r_);
  const std::string current_before = r_.CurrentTab();
  r_.*c.handler = [&](const std::string& id, const std::string& caption) {
    raised_.push_back({c.event.name, id, caption});
    c.call_back(r_);
  };
  c.click(*this);

  EXPECT_EQ(raised_, std::vector<RaisedEvent>{c.event});
  EXPECT_EQ(Bound(r_, "TabMouse"), c.tabs_after - 1);
  const bool tab_click = c.event.name == "TabClick";
  EXPECT_EQ(r_.CurrentTab(), tab_click ? c.event.id : current_before);
  if (!tab_click) {
    EXPECT_EQ(PanelCaptions(r_), panel_before);
  }
  // A rebuild leaves every hover and pressed piece hidden, until the pointer moves again.
  EXPECT_EQ(ReadLook(r_), Look{});
  MoveOnto("TabMouse", s::kInsert);
  EXPECT_EQ(ReadLook(r_), (Look{.tabs = {s::kInsert}}));
}

void AddTabAndRefresh(ZelRibbon& r) {
  r.AddTab("extra", "Extra");
  r.Refresh();
}
void RefreshOnly(ZelRibbon& r) { r.Refresh(); }

INSTANTIATE_TEST_SUITE_P(Handlers, CallbackTest,
                         testing::ValuesIn(std::vector<CallbackCase>{
                             {"TabClickAddsATabAndRefreshes",
                              &ZelRibbon::TabClick,
                              [](InteractionTest& t) { t.ClickOn("TabMouse", s::kView); },
                              AddTabAndRefresh,
                              {"TabClick", "view", "View"},
                              4},
                             {"ButtonClickRefreshes",
                              &ZelRibbon::ButtonClick,
                              [](InteractionTest& t) { t.ClickOn("ButMouse", s::kCut); },
                              RefreshOnly,
                              {"ButtonClick", "cut", "Cut\r\nSelection"},
                              3},
                             {"CatClickRefreshes",
                              &ZelRibbon::CatClick,
                              [](InteractionTest& t) {
                                t.MoveOnto("CatMouse", s::kClipboard);
                                t.MoveToLauncher(s::kClipboard);
                                t.ClickOn("Cat_Dlg_over", s::kClipboard);
                              },
                              RefreshOnly,
                              {"CatClick", "clip", "Clipboard"},
                              3},
                         }),
                         [](const testing::TestParamInfo<CallbackCase>& info) {
                           return info.param.name;
                         });

// The tab added from inside TabClick is a working tab straight away.
TEST_F(CallbackTest, TabAddedInsideTabClickCanBeSelected) {
  bool added = false;
  r_.TabClick = [&](const std::string& id, const std::string& caption) {
    raised_.push_back({"TabClick", id, caption});
    if (!added) AddTabAndRefresh(r_);
    added = true;
  };
  ClickOn("TabMouse", s::kView);
  ClickOn("TabMouse", 3);
  EXPECT_EQ(raised_, (std::vector<RaisedEvent>{{"TabClick", "view", "View"},
                                               {"TabClick", "extra", "Extra"}}));
  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{3});
  EXPECT_EQ(PanelCaptions(r_), std::vector<std::string>{});
}

}  // namespace
}  // namespace zel
