// The minimised ribbon as a script drives it through the headless window, read back as
// ribbon-view reads it: the --events lines, the dump's "state" and "popups", the tree.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/event_log.h"
#include "host/form1.h"
#include "host/ribbon_dump.h"
#include "host/ribbon_file.h"
#include "ribbon/ribbon_control.h"
#include "tests/host/support/ribbon_file_form.h"
#include "ui/backends/headless_window.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/script/script_runner.h"

namespace zel::host {
namespace {

// Two tabs, so that a click can pick the one that is not selected; the form is tall enough
// for the panel to drop down under the strip.
constexpr const char* kRibbon = R"({
  "height": 6000,
  "tabs": [{"id": "home", "caption": "Home"}, {"id": "view", "caption": "View"}],
  "categories": [{"id": "clip", "tab": "home", "caption": "Clipboard", "dialogLauncher": true},
                 {"id": "zoom", "tab": "view", "caption": "Zoom"}],
  "buttons": [
    {"id": "paste", "category": "clip", "caption": "Paste", "icon": 7},
    {"id": "cut", "category": "clip", "caption": "Cut", "icon": 4},
    {"id": "fit", "category": "zoom", "caption": "Fit", "icon": 6}
  ]})";

constexpr float kFullHeight = 1740;
constexpr float kStripHeight = 360;

// The test's ribbon file, shown in a form of its own.
struct Shown : RibbonFileForm {
  explicit Shown(const std::string& json) : RibbonFileForm(json, "minimized.json") {}
};

std::string Minimized(std::string json) {
  json.insert(json.find('{') + 1, R"("minimized": true,)");
  return json;
}

// "X Y", the centre of a rectangle in twips, in the form's pixels.
std::string CentreOf(const ui::Bounds& b) {
  const auto px = [](float at, float size) {
    return std::to_string(static_cast<int>(std::floor((at + size / 2) / 15)));
  };
  return px(b.left, b.width) + " " + px(b.top, b.height);
}

// The script with "{tab:ID}" and "{button:ID}" put at the centre of the tab's and the
// button's hit areas as the full ribbon builds them with each tab selected; minimised, the
// panel's popup shows each button where the panel does.
std::string Resolve(std::string script) {
  Shown full(kRibbon);
  const RibbonTables& t = full.ribbon.Tables();
  const ZelRibbon::Impl& impl = ZelRibbon::Impl::Of(full.ribbon);
  const RibbonElements& e = ElementsOf(full.ribbon);
  std::map<std::string, std::string> at;
  for (int i = 0; i < t.TabCount; ++i) {
    at["{tab:" + t.TabID[i] + "}"] = CentreOf(e.TabMouse(i).GetBounds());
    full.ribbon.SelectTab(t.TabID[i]);
    for (int k = 1; k <= e.ButMouse.UBound(); ++k) {
      if (!impl.ButtonShown(k)) continue;
      at["{button:" + impl.ButtonID(k) + "}"] = CentreOf(e.ButMouse(k).GetBounds());
    }
  }
  for (const auto& [token, place] : at) {
    for (size_t p; (p = script.find(token)) != std::string::npos;) {
      script.replace(p, token.size(), place);
    }
  }
  return script;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A host that never asked for folding sees Ctrl+F1 do what it always did: nothing.
TEST(MinimizedKeys, ControlF1DoesNothingForAHostThatNeverAsked) {
  Shown form{std::string(kRibbon)};
  ui::HeadlessWindow window(form);
  std::ostringstream events;
  EventLog log(form.ribbon, events);
  ui::RunScriptText(window, "key Control+F1\n");
  EXPECT_EQ(events.str(), "");
  EXPECT_FALSE(form.ribbon.Minimized());
  EXPECT_EQ(form.ribbon.Height(), kFullHeight);
}

struct ScriptCase {
  const char* name;
  bool minimized;
  bool double_click;
  const char* script;
  std::vector<std::string> events;
  bool open_after = false;
  bool minimized_after = true;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

const std::string kFold = "SizeChanged\t9525\t360";
const std::string kUnfold = "SizeChanged\t9525\t1740";

class MinimizedScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(MinimizedScript, RaisesWhatTheUserDid) {
  const ScriptCase& c = GetParam();
  Shown form(c.minimized ? Minimized(kRibbon) : std::string(kRibbon));
  form.ribbon.SetTabDoubleClickMinimizes(c.double_click);
  ui::HeadlessWindow window(form);
  std::ostringstream events;
  EventLog log(form.ribbon, events);
  ui::RunScriptText(window, Resolve(c.script));
  EXPECT_EQ(Lines(events.str()), c.events);
  EXPECT_EQ(DumpRibbon(form.ribbon).contains("popups"), c.open_after);
  EXPECT_EQ(form.ribbon.Minimized(), c.minimized_after);
  EXPECT_EQ(form.ribbon.Height(), c.minimized_after ? kStripHeight : kFullHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimizedScript,
    testing::ValuesIn(std::vector<ScriptCase>{
        {"ATabClickOpensItsPanel",
         true,
         false,
         "click {tab:view}\n",
         {"TabClick\tview\tView"},
         true},
        {"AButtonThereClicksAndCloses",
         true,
         false,
         "click {tab:home}\nclick {button:cut}\n",
         {"TabClick\thome\tHome", "ButtonClick\tcut\tCut"}},
        {"TheOtherTabsButtonIsThere",
         true,
         false,
         "click {tab:view}\nclick {button:fit}\n",
         {"TabClick\tview\tView", "ButtonClick\tfit\tFit"}},
        {"AClickOutsideClosesAndRaisesNothing",
         true,
         false,
         "click {tab:home}\nclick 400 150\nclick {button:cut}\n",
         {"TabClick\thome\tHome"}},
        {"EscapeCloses", true, false, "click {tab:home}\nkey Escape\n", {"TabClick\thome\tHome"}},
        {"KeyTipsOfTheTabAndTheButton",
         true,
         false,
         "key Alt\nkey H\nkey C\n",
         {"TabClick\thome\tHome", "ButtonClick\tcut\tCut"}},
        {"ControlF1Minimizes", false, false, "key Control+F1\n", {kFold}},
        {"ControlF1Restores", true, false, "key Control+F1\n", {kUnfold}, false, false},
        {"ControlF1RestoresWithThePanelOpen",
         true,
         false,
         "click {tab:home}\nkey Control+F1\n",
         {"TabClick\thome\tHome", kUnfold},
         false,
         false},
        {"F1AloneDoesNothing", false, false, "key F1\n", {}, false, false},
        {"ADoubleClickMinimizesWhenAllowed",
         false,
         true,
         "click {tab:view}\nclick {tab:view}\n",
         {"TabClick\tview\tView", "TabClick\tview\tView", kFold}},
        {"ADoubleClickIsTwoClicksOtherwise",
         false,
         false,
         "click {tab:view}\nclick {tab:view}\n",
         {"TabClick\tview\tView", "TabClick\tview\tView"},
         false,
         false},
        {"ClicksOnTwoTabsAreNoDoubleClick",
         false,
         true,
         "click {tab:view}\nclick {tab:home}\n",
         {"TabClick\tview\tView", "TabClick\thome\tHome"},
         false,
         false},
    }),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(MinimizedDump, GivesThePanelPopupAndComesBackAsBefore) {
  Shown form(kRibbon);
  const nlohmann::ordered_json before = DumpRibbon(form.ribbon);
  EXPECT_FALSE(before["state"].contains("Minimized"));
  ui::HeadlessWindow window(form);
  form.ribbon.SetMinimized(true);
  EXPECT_EQ(DumpRibbon(form.ribbon)["state"]["Minimized"], true);
  EXPECT_EQ(DumpRibbon(form.ribbon)["state"]["Height"], kStripHeight);
  ui::RunScriptText(window, Resolve("click {tab:home}\n"));
  const nlohmann::ordered_json popups = DumpRibbon(form.ribbon).at("popups");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]["kind"], "panel");
  EXPECT_EQ(popups[0]["owner"], "home");
  EXPECT_EQ(popups[0]["rect"],
            nlohmann::ordered_json::array({0, kStripHeight, 9525, kFullHeight - kStripHeight}));
  std::vector<std::string> items;
  for (const auto& item : popups[0]["items"])
    items.push_back(item["kind"].get<std::string>() + ":" + item["id"].get<std::string>());
  EXPECT_EQ(items, (std::vector<std::string>{"button:paste", "button:cut", "launcher:clip"}));
  // A click at the centre of an item's rectangle reaches it.
  std::string clicked;
  form.ribbon.CatClick = [&](const std::string& id, const std::string&) { clicked = id; };
  // As in the panel, the launcher takes its click once the pointer has lit it.
  const auto& rect = popups[0]["items"][2]["rect"];
  const int x = static_cast<int>((rect[0].get<float>() + rect[2].get<float>() / 2) / 15);
  const int y = static_cast<int>((rect[1].get<float>() + rect[3].get<float>() / 2) / 15);
  window.MoveTo(x, y);
  window.Click(x, y);
  EXPECT_EQ(clicked, "clip");
  EXPECT_FALSE(DumpRibbon(form.ribbon).contains("popups"));
  form.ribbon.SetMinimized(false);
  EXPECT_EQ(DumpRibbon(form.ribbon), before);
}

// The panel's KeyTips go with the panel into its popup, where the strip cannot hold them.
TEST(MinimizedKeyTips, ThePanelsKeyTipsAreDrawnInItsPopup) {
  Shown form(Minimized(kRibbon));
  ui::HeadlessWindow window(form);
  ui::RunScriptText(window, "key Alt\nkey H\n");
  ASSERT_FALSE(ControlOf(form.ribbon).Popups().Empty());
  EXPECT_TRUE(ControlOf(form.ribbon).Overlay().empty());
  const ui::Popup& popup = *ControlOf(form.ribbon).Popups().Open().front();
  std::vector<std::string> shown;
  const ui::FamilyBase* badges = popup.GetSurface().Family("Panel_keytip");
  ASSERT_NE(badges, nullptr);
  for (int i : badges->LoadedIndexes()) {
    const auto& badge = static_cast<const ui::LabelElement&>(badges->At(i));
    if (i == 0 || !badge.Visible()) continue;
    shown.push_back(badge.Caption());
    EXPECT_GE(badge.Top(), 0);
    EXPECT_LE(badge.Top() + badge.Height(), popup.Rect().height);
  }
  std::vector<std::string> expected;
  for (const ShownKeyTip& tip : form.ribbon.ShownKeyTips()) expected.push_back(tip.keys);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(shown.size(), 3u);  // Paste, Cut and the launcher
}

TEST(MinimizedAccessibility, GivesThePanelOnlyWhileItsPopupIsOpen) {
  Shown form(Minimized(kRibbon));
  ui::HeadlessWindow window(form);
  EXPECT_EQ(form.ribbon.AccessibleTree("Ribbon").Find("button/cut"), nullptr);
  ui::RunScriptText(window, Resolve("click {tab:home}\n"));
  const ui::AccessibleNode tree = form.ribbon.AccessibleTree("Ribbon");
  const ui::AccessibleNode* cut = tree.Find("button/cut");
  ASSERT_NE(cut, nullptr);
  // Where the popup shows it, under the strip.
  EXPECT_GE(cut->bounds.y, 24);
  std::string clicked;
  form.ribbon.ButtonClick = [&](const std::string& id, const std::string&) { clicked = id; };
  EXPECT_TRUE(form.ribbon.DoAccessibleAction("button/cut", "click"));
  EXPECT_EQ(clicked, "cut");
  EXPECT_TRUE(ControlOf(form.ribbon).Popups().Empty());
  EXPECT_EQ(form.ribbon.AccessibleTree("Ribbon").Find("button/cut"), nullptr);
}

}  // namespace
}  // namespace zel::host
