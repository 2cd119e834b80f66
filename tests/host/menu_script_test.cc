// Drop-down menus as a script drives them through the headless window, read back as
// ribbon-view reads them: the --events lines and the dump's "popups".
#include <gtest/gtest.h>

#include <memory>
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
#include "ui/core/user_control.h"
#include "ui/script/script_runner.h"

namespace zel::host {
namespace {

// Paste (a drop-down mark) opens its menu on a whole click; Find is split, so its lower part
// opens it. The form is tall enough for the menus to go below.
constexpr const char* kRibbon = R"({
  "height": 6000,
  "tabs": [{"id": "home", "caption": "Home"}],
  "categories": [{"id": "clip", "tab": "home", "caption": "Clipboard"}],
  "buttons": [
    {"id": "paste", "category": "clip", "caption": "Paste", "icon": 7, "more": true,
     "menu": [{"id": "plain", "caption": "Plain Text"},
              {"id": "special", "caption": "Special", "checked": true},
              {"id": "sep", "caption": "", "separator": true},
              {"id": "link", "caption": "Link", "enabled": false},
              {"id": "picture", "caption": "Picture"}]},
    {"id": "cut", "category": "clip", "caption": "Cut", "icon": 4},
    {"id": "find", "category": "clip", "caption": "Find", "icon": 6, "more": true,
     "split": true, "menu": [{"id": "next", "caption": "Next"}]}
  ]})";

// The test's ribbon file, shown in a form of its own.
struct Shown : RibbonFileForm {
  explicit Shown(const std::string& json) : RibbonFileForm(json, "menus.json") {}
};

// The events are whole lines without their line feeds, in the order raised. open_after tells
// whether a menu must still be open when the script ends; it defaults to false, so a case says so
// just when one stays open.
struct ScriptCase {
  const char* name;
  const char* script;
  std::vector<std::string> events;
  bool open_after = false;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// The numbers are left, top, width and height in pixels. Paste thus covers x 12 to 50 and y 28 to
// 94, which is why the scripts open its menu with "click 20 60".
const std::string kDropDown = "ButtonDropDown\tpaste\tPaste\t12,28,38,66";

class MenuScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(MenuScript, RaisesWhatTheUserChose) {
  Shown form(kRibbon);
  ui::HeadlessWindow window(form);
  std::ostringstream events;
  // Attached before the script runs, so that its first click is already recorded.
  EventLog log(form.ribbon, events);
  ui::RunScriptText(window, GetParam().script);
  std::vector<std::string> lines;
  std::istringstream in(events.str());
  // Splitting by getline drops the line feeds, and an empty log gives an empty list.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, GetParam().events);
  // The dump has "popups" just while a menu is open, so the key's presence alone tells the state.
  EXPECT_EQ(DumpRibbon(form.ribbon).contains("popups"), GetParam().open_after);
}

// In the arrow case three Downs land on plain, special and picture, passing the separator and the
// disabled link. In the KeyTip case Alt shows the tab's letter, H picks Home and raises TabClick,
// P opens Paste's menu and S chooses Special. The click outside, at x 66, falls between Paste,
// which ends at 50, and Find, which starts at 84; it closes the menu and no ButtonClick may
// follow. Find covers x 84 to 114, so y 88 opens its menu and y 45 clicks it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuScript,
    testing::ValuesIn(std::vector<ScriptCase>{
        {"OpensOnAWholeClick", "click 20 60\n", {kDropDown}, true},
        {"PointerChoosesAnItem",
         "click 20 60\nclick 60 180\n",
         {kDropDown, "MenuItemClick\tpaste\tpicture\tPicture"}},
        {"ArrowsSkipTheSeparatorAndTheDisabledItem",
         "click 20 60\nkey Down\nkey Down\nkey Down\nkey Return\n",
         {kDropDown, "MenuItemClick\tpaste\tpicture\tPicture"}},
        {"UpWrapsToTheLastItem",
         "click 20 60\nkey Up\nkey Return\n",
         {kDropDown, "MenuItemClick\tpaste\tpicture\tPicture"}},
        {"KeyTipsOfTheTabTheButtonAndTheItem",
         "key Alt\nkey H\nkey P\nkey S\n",
         {"TabClick\thome\tHome", kDropDown, "MenuItemClick\tpaste\tspecial\tSpecial"}},
        {"ADisabledItemTakesNothing", "click 20 60\nclick 60 158\n", {kDropDown}, true},
        {"EscapeClosesAndRaisesNothing", "click 20 60\nkey Escape\n", {kDropDown}},
        {"AClickOutsideClosesAndGoesNoFurther", "click 20 60\nclick 66 60\n", {kDropDown}},
        {"TheOwnerClickedAgainClosesIt", "click 20 60\nclick 20 60\n", {kDropDown}},
        {"ASplitButtonsLowerPartOpensItsMenu",
         "click 100 88\nkey Down\nkey Return\n",
         {"ButtonDropDown\tfind\tFind\t84,28,30,66", "MenuItemClick\tfind\tnext\tNext"}},
        {"ASplitButtonsUpperPartStillClicks", "click 100 45\n", {"ButtonClick\tfind\tFind"}},
    }),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(MenuDump, GivesEachItemsRectangleInTheFormsTwips) {
  Shown form(kRibbon);
  ui::HeadlessWindow window(form);
  window.Click(20, 60);
  const nlohmann::ordered_json popups = DumpRibbon(form.ribbon).at("popups");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].at("kind"), "menu");
  EXPECT_EQ(popups[0].at("owner"), "paste");
  // Under the button, which ends at pixel 94.
  EXPECT_EQ(popups[0].at("rect")[1], 94 * 15);
  // The menu has five entries but four ids are expected, as the separator is not listed. Special
  // is therefore item 1 and link item 2.
  std::vector<std::string> ids;
  for (const auto& item : popups[0].at("items")) ids.push_back(item.at("id"));
  EXPECT_EQ(ids, (std::vector<std::string>{"plain", "special", "link", "picture"}));
  // A click at the centre of an item's rectangle chooses it.
  const auto& rect = popups[0].at("items")[1].at("rect");
  std::string chosen;
  // The arguments are the button's id, the item's id and the item's caption. The handler must be
  // in place before the click below.
  form.ribbon.MenuItemClick = [&](const std::string&, const std::string& item, const std::string&) {
    chosen = item;
  };
  // Left plus half the width, and top plus half the height, give the centre in twips; dividing by
  // 15 turns it into the window's pixels.
  window.Click(static_cast<int>((rect[0].get<float>() + rect[2].get<float>() / 2) / 15),
               static_cast<int>((rect[1].get<float>() + rect[3].get<float>() / 2) / 15));
  EXPECT_EQ(chosen, "special");
}

TEST(MenuAccessibility, GivesTheOpenMenuAndChoosesThroughIt) {
  Shown form(kRibbon);
  ui::HeadlessWindow window(form);
  // The menu's node exists only while the menu is open; the last line checks that it goes again.
  EXPECT_EQ(form.ribbon.AccessibleTree("Ribbon").Find("menu:paste"), nullptr);
  window.Click(20, 60);
  // Kept in a local because Find returns a pointer into the tree: menu and special below would
  // dangle if the tree were a temporary.
  const ui::AccessibleNode tree = form.ribbon.AccessibleTree("Ribbon");
  const ui::AccessibleNode* menu = tree.Find("menu:paste");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->role, ui::AccessibleRole::kMenu);
  ASSERT_EQ(menu->children.size(), 4u);
  const ui::AccessibleNode& special = menu->children[1];
  EXPECT_EQ(special.role, ui::AccessibleRole::kMenuItem);
  EXPECT_EQ(special.name, "Special");
  // The states are bit flags, so one is tested with a mask and the others may be set or not.
  EXPECT_NE(special.states & ui::kStateChecked, 0u);
  EXPECT_EQ(menu->children[2].states & ui::kStateEnabled, 0u);  // Link is disabled
  // A disabled item refuses the action and returns false. The menu has to stay open after that,
  // since the next action chooses from the same menu.
  EXPECT_FALSE(form.ribbon.DoAccessibleAction("menu:paste/link", "click"));
  std::string chosen;
  form.ribbon.MenuItemClick = [&](const std::string&, const std::string& item, const std::string&) {
    chosen = item;
  };
  // The path is the menu node's id, a slash and the item's id. It has to raise the same
  // MenuItemClick as a pointer or key choice.
  EXPECT_TRUE(form.ribbon.DoAccessibleAction("menu:paste/special", "click"));
  EXPECT_EQ(chosen, "special");
  EXPECT_EQ(form.ribbon.AccessibleTree("Ribbon").Find("menu:paste"), nullptr);
}

// A disabled item shows no KeyTip (typing it could do nothing) and leaves its letter to the
// item after it: L chooses List, not the disabled Link before it.
TEST(MenuKeyTips, ADisabledItemHasNoneAndLeavesItsLetterToTheNext) {
  Shown form(R"({
    "height": 6000,
    "tabs": [{"id": "home", "caption": "Home"}],
    "categories": [{"id": "clip", "tab": "home", "caption": "Clipboard"}],
    "buttons": [
      {"id": "paste", "category": "clip", "caption": "Paste", "icon": 7, "more": true,
       "menu": [{"id": "link", "caption": "Link", "enabled": false},
                {"id": "list", "caption": "List"}]}
    ]})");
  ui::HeadlessWindow window(form);
  // A list and not a single string, so that a second event would show up as well as a wrong one.
  std::vector<std::string> chosen;
  form.ribbon.MenuItemClick = [&](const std::string&, const std::string& item, const std::string&) {
    chosen.push_back(item);
  };
  ui::RunScriptText(window, "key Alt\nkey H\nkey P\nkey L\n");
  EXPECT_EQ(chosen, std::vector<std::string>{"list"});
}

// Takes the menus out of the shared ribbon text and checks that Paste, though still marked "more",
// then acts as an ordinary button.
TEST(MenuDump, WithoutMenusTheDumpAndEventsAreAsBefore) {
  std::string plain = kRibbon;
  // Each pass removes one menu, so the two in kRibbon take two passes, and the loop ends when find
  // has no more to give.
  for (size_t at; (at = plain.find("\"menu\"")) != std::string::npos;) {
    // The cut runs from the comma before the key to the first closing bracket after it, which
    // leaves valid JSON. This relies on "menu" not being the first key of its object and on no
    // bracket inside the menu's list.
    const size_t from = plain.rfind(',', at);
    plain.erase(from, plain.find(']', at) + 1 - from);
  }
  Shown form(plain);
  ui::HeadlessWindow window(form);
  std::ostringstream events;
  EventLog log(form.ribbon, events);
  ui::RunScriptText(window, "click 20 60\nkey Escape\nclick 20 60\n");
  // Each click raises ButtonClick at once, and the Escape between them adds no line, as there is
  // no menu to close.
  EXPECT_EQ(events.str(), "ButtonClick\tpaste\tPaste\nButtonClick\tpaste\tPaste\n");
  EXPECT_FALSE(DumpRibbon(form.ribbon).contains("popups"));
}

}  // namespace
}  // namespace zel::host
