// Groups that collapse to fit, read back as ribbon-view reads them: the dump's elements and
// "popups", and the --events lines of clicks a script could make at the rectangles it gives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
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
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/script/script_runner.h"

namespace zel::host {
namespace {

using nlohmann::ordered_json;

using Shown = RibbonFileForm;

// Collapsing is switched on whatever the fixture says, so a test that wants it off has to reset
// the field. Without a pixel width the fixture keeps its own.
RibbonFile Fixture(const std::string& name, std::optional<int> pixel_width) {
  RibbonFile f =
      LoadRibbonFile(std::string(ZEL_SOURCE_DIR) + "/tests/golden/fixtures/" + name + ".json");
  // The file's width is in twips, 15 to a pixel: 340 pixels are stored as 5100.
  if (pixel_width) f.width = static_cast<float>(*pixel_width * 15);
  f.collapse_to_fit = true;
  return f;
}

// The categories and buttons of the tab the ribbon shows, in file order.
std::vector<const RibbonFileButton*> ButtonsOnTab(const RibbonFile& f, const std::string& tab,
                                                  std::set<std::string>* categories) {
  // The categories go first because the button loop filters by the set they fill. The set is added
  // to, not cleared, so callers pass an empty one. The returned pointers point into f.buttons and
  // hold only while f lives unchanged.
  for (const RibbonFileCategory& c : f.categories) {
    if (c.tab == tab) categories->insert(c.id);
  }
  std::vector<const RibbonFileButton*> out;
  for (const RibbonFileButton& b : f.buttons) {
    if (categories->count(b.category) != 0) out.push_back(&b);
  }
  return out;
}

// Visible alone is not enough: an element whose Top is at or below the ribbon's height counts as
// outside the panel. Both values are twips from the same dump.
bool InPanel(const ordered_json& e, float height) {
  return e.at("Visible").get<bool>() && e.at("Top").get<float>() < height;
}

// The centre, in pixels at 1x, of an element or an item rectangle in twips.
struct Point {
  int x;
  int y;
};
Point Centre(float left, float top, float width, float height) {
  return {static_cast<int>(std::floor((left + width / 2) / 15)),
          static_cast<int>(std::floor((top + height / 2) / 15))};
}

struct CollapseCase {
  const char* name;
  const char* fixture;
  // Empty keeps the fixture's own width.
  std::optional<int> pixel_width;
  // True when at least one group must be collapsed at this width, false when none may be.
  bool collapses;
};
// GoogleTest finds this by overload and prints the case's name in messages instead of the struct's
// raw bytes.
void PrintTo(const CollapseCase& c, std::ostream* os) { *os << c.name; }

class CollapseToFit : public testing::TestWithParam<CollapseCase> {};

TEST_P(CollapseToFit, EveryBlockFitsWholeOrIsCollapsed) {
  const RibbonFile file = Fixture(GetParam().fixture, GetParam().pixel_width);
  Shown form(file);
  const ordered_json dump = DumpRibbon(form.ribbon);
  const float width = dump.at("state").at("Width");
  const float height = dump.at("state").at("Height");
  // No element the panel shows passes the right edge, whoever's it is.
  for (const auto& [family, members] : dump.at("families").items()) {
    // rfind with position 0 is a prefix test: families whose names begin with Barra are exempt
    // from the right-edge check.
    if (family.rfind("Barra", 0) == 0) continue;
    for (const ordered_json& e : members) {
      if (!InPanel(e, height)) continue;
      EXPECT_LE(e.at("Left").get<float>() + e.at("Width").get<float>(), width)
          << family << "(" << e.at("index") << ")";
    }
  }
  // Each category of the tab is a block in the panel or a collapsed button, never both.
  std::set<std::string> categories;
  // Only the set of category ids is wanted here; the returned buttons are dropped.
  ButtonsOnTab(file, form.ribbon.CurrentTab(), &categories);
  // A multiset keeps repeats, so a category shown both as a block and as a collapsed button is
  // counted twice.
  std::multiset<std::string> shown;
  for (const ordered_json& e : dump.at("families").at("Cat_Caption")) {
    if (InPanel(e, height)) shown.insert(e.at("Tag").get<std::string>());
  }
  int collapsed = 0;
  // The family is absent when no collapsed button was ever made, and at() on a missing key throws,
  // hence the check first.
  if (dump.at("families").contains("Collapsed_mouse")) {
    for (const ordered_json& e : dump.at("families").at("Collapsed_mouse")) {
      if (!InPanel(e, height)) continue;
      shown.insert(e.at("Tag").get<std::string>());
      ++collapsed;
    }
  }
  // Equal sets prove that no category is missing and none comes from another tab, but they hide
  // repeats. The size check catches those: shown {a, a, b} gives the same set as {a, b}, yet 3 is
  // not 2.
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), categories);
  EXPECT_EQ(shown.size(), categories.size());
  EXPECT_EQ(collapsed > 0, GetParam().collapses);
}

// Each button is clicked at a place taken only from the dump, directly in the panel or through its
// collapsed group's popup, and must log exactly its own line.
TEST_P(CollapseToFit, EveryButtonOfTheTabCanBeClicked) {
  const RibbonFile file = Fixture(GetParam().fixture, GetParam().pixel_width);
  Shown form(file);
  ui::HeadlessWindow window(form);
  std::ostringstream events;
  EventLog log(form.ribbon, events);
  std::set<std::string> categories;
  const float height = form.ribbon.Height();
  for (const RibbonFileButton* b : ButtonsOnTab(file, form.ribbon.CurrentTab(), &categories)) {
    SCOPED_TRACE(b->id);
    // Emptied for each button, so the comparison at the end covers this round alone, including the
    // click that opens a group, which must log nothing.
    events.str("");
    // Read again in each round, so the rectangles are those left after the previous button's
    // click.
    const ordered_json dump = DumpRibbon(form.ribbon);
    std::optional<Point> at;
    for (const ordered_json& e : dump.at("families").at("ButMouse")) {
      if (InPanel(e, height) && e.at("Tag") == b->id) {
        at = Centre(e.at("Left"), e.at("Top"), e.at("Width"), e.at("Height"));
      }
    }
    // No point was found, so the button has no clickable element in the panel and its category has
    // to be among the collapsed ones.
    if (!at) {
      // In a collapsed group: its button opens the block, whose items say where to click.
      for (const ordered_json& e : dump.at("families").at("Collapsed_mouse")) {
        if (!InPanel(e, height) || e.at("Tag") != b->category) continue;
        const Point group = Centre(e.at("Left"), e.at("Top"), e.at("Width"), e.at("Height"));
        window.Click(group.x, group.y);
      }
      const ordered_json open = DumpRibbon(form.ribbon);
      // This must stop the test on failure, since the next line looks up "popups" and takes its
      // last entry, the popup just opened.
      ASSERT_TRUE(open.contains("popups"));
      const ordered_json& popup = open.at("popups").back();
      EXPECT_EQ(popup.at("kind"), "group");
      EXPECT_EQ(popup.at("owner"), b->category);
      for (const ordered_json& item : popup.at("items")) {
        if (item.at("id") != b->id) continue;
        // The rectangle is an array of left, top, width and height in twips, the same order and
        // unit that Centre takes.
        const ordered_json& r = item.at("rect");
        at = Centre(r[0], r[1], r[2], r[3]);
      }
    }
    ASSERT_TRUE(at);
    window.Click(at->x, at->y);
    // As --events writes a caption: its line breaks escaped.
    std::string caption;
    // A caption of A, carriage return, line feed, B is expected as A\r\nB with the backslashes
    // written out, which keeps the event on one line.
    for (char c : b->caption) {
      caption += c == '\r'   ? std::string("\\r")
                 : c == '\n' ? std::string("\\n")
                             : std::string(1, c);
    }
    EXPECT_EQ(events.str(), "ButtonClick\t" + b->id + "\t" + caption + "\n");
    // The click must also close the group's popup; one left open would still be there when the
    // next button's round starts.
    EXPECT_TRUE(ControlOf(form.ribbon).Popups().Empty());
  }
}

// The six groups at 360 pixels, the last of which collapses whatever the fonts measure.
class CollapsedGroupReach : public testing::Test {
 protected:
  CollapsedGroupReach()
      : file_(Fixture("six_groups", std::nullopt)),
        form_(file_),
        window_(form_),
        log_(form_.ribbon, events_) {}

  // Searches only the KeyTips shown at this moment, so it has to be asked again after each key
  // that changes the level. An empty string means the item has none showing.
  std::string KeyTipOf(KeyItemKind kind, const std::string& id) const {
    for (const ShownKeyTip& tip : form_.ribbon.ShownKeyTips()) {
      if (tip.kind == kind && tip.id == id) return tip.keys;
    }
    return "";
  }
  // Sends one key line per character: a KeyTip AB becomes "key A" and then "key B". An empty
  // string would type nothing, which is why the tests check a KeyTip before typing it.
  void Type(const std::string& keys) {
    std::string script;
    for (char c : keys) script += std::string("key ") + c + "\n";
    ui::RunScriptText(window_, script);
  }
  bool GroupOpen() const {
    const ordered_json dump = DumpRibbon(form_.ribbon);
    // The check for "popups" comes first because at() throws when the dump has none. Only the last
    // popup listed is looked at.
    return dump.contains("popups") && dump.at("popups").back().at("kind") == "group";
  }

  // Members are built in this order, whatever the initializer list says: the form needs the file,
  // the window needs the form, and the log needs both the ribbon and the stream. Destruction runs
  // in reverse, so the log goes before what it was given.
  RibbonFile file_;
  Shown form_;
  ui::HeadlessWindow window_;
  std::ostringstream events_;
  EventLog log_;
};

TEST_F(CollapsedGroupReach, KeyTipsOpenTheGroupThenReachItsButton) {
  ui::RunScriptText(window_, "key Alt\n");
  Type(KeyTipOf(KeyItemKind::kTab, "home"));
  // The collapsed group's buttons have no KeyTip of their own in the panel.
  EXPECT_EQ(KeyTipOf(KeyItemKind::kButton, "compare"), "");
  // The group's KeyTip is on show at the same level where its buttons have none; theirs appear
  // once it is open.
  const std::string group = KeyTipOf(KeyItemKind::kGroup, "review");
  ASSERT_NE(group, "");
  Type(group);
  ASSERT_TRUE(GroupOpen());
  const std::string button = KeyTipOf(KeyItemKind::kButton, "compare");
  ASSERT_NE(button, "");
  Type(button);
  // The whole log is compared: choosing the tab and pressing the button each write a line, opening
  // the group writes none.
  EXPECT_EQ(events_.str(), "TabClick\thome\tHome\nButtonClick\tcompare\tCompare\n");
  EXPECT_TRUE(ControlOf(form_.ribbon).Popups().Empty());
}

TEST_F(CollapsedGroupReach, ArrowsReachTheGroupAndReturnOpensIt) {
  // From the tab into the panel, then left once: the last item, the last collapsed group.
  ui::RunScriptText(window_, "key F10\nkey Down\nkey Left\n");
  const std::optional<KeyItem> focus = form_.ribbon.KeyboardFocus();
  ASSERT_TRUE(focus);
  // The focus is checked before Return, so a wrong stop on the way is told apart from a group that
  // fails to open.
  EXPECT_EQ(focus->kind, KeyItemKind::kGroup);
  EXPECT_EQ(focus->id, "review");
  ui::RunScriptText(window_, "key Return\n");
  ASSERT_TRUE(GroupOpen());
  ui::RunScriptText(window_, "key Right\nkey Return\n");
  // There is no TabClick line, unlike on the KeyTip route: F10 and the arrows move the focus
  // without clicking the tab.
  EXPECT_EQ(events_.str(), "ButtonClick\tcount\tCount\n");
  EXPECT_TRUE(ControlOf(form_.ribbon).Popups().Empty());
}

TEST_F(CollapsedGroupReach, TheTreeGivesAPushButtonWithAPopupHoldingTheButtons) {
  const ui::AccessibleNode closed = form_.ribbon.AccessibleTree("Ribbon");
  const ui::AccessibleNode* group = closed.Find("group/review");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->role, ui::AccessibleRole::kPushButton);
  // The states are a bit mask, so each one is tested with an and against zero.
  EXPECT_NE(group->states & ui::kStateHasPopup, 0u);
  // The button stays in the tree under its closed group, only without the showing state, so it can
  // be found before the popup opens.
  const ui::AccessibleNode* hidden = group->Find("button/compare");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->states & ui::kStateShowing, 0u);
  // A collapsed category appears as a group node instead of a cat node, never as both.
  EXPECT_EQ(closed.Find("cat/review"), nullptr);

  ASSERT_TRUE(form_.ribbon.DoAccessibleAction("group/review", "click"));
  ASSERT_TRUE(GroupOpen());
  const ordered_json popup = DumpRibbon(form_.ribbon).at("popups").back();
  // The earlier tree is a copy from before the click and does not change, so a new one is read.
  const ui::AccessibleNode open = form_.ribbon.AccessibleTree("Ribbon");
  const ui::AccessibleNode* shown = open.Find("button/compare");
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->states & ui::kStateShowing, 0u);
  // Where the popup shows it, in pixels of the form.
  for (const ordered_json& item : popup.at("items")) {
    if (item.at("id") != "compare") continue;
    // Twips over 15 can leave a fraction while the bounds may be rounded, so one pixel of
    // difference is allowed: 305 twips are 20.33 pixels, and 20 or 21 both pass.
    EXPECT_NEAR(shown->bounds.x, item.at("rect")[0].get<float>() / 15, 1);
    EXPECT_NEAR(shown->bounds.y, item.at("rect")[1].get<float>() / 15, 1);
  }
  ASSERT_TRUE(form_.ribbon.DoAccessibleAction("button/compare", "click"));
  EXPECT_EQ(events_.str(), "ButtonClick\tcompare\tCompare\n");
}

TEST_F(CollapsedGroupReach, WideningExpandsTheRightMostGroupLast) {
  auto collapsed = [&] {
    std::vector<std::string> ids;
    const ordered_json dump = DumpRibbon(form_.ribbon);
    // This lookup throws if the family is missing, so the test also relies on the family staying
    // in the dump after the last group has expanded, with its members out of the panel.
    for (const ordered_json& e : dump.at("families").at("Collapsed_mouse")) {
      if (InPanel(e, form_.ribbon.Height())) ids.push_back(e.at("Tag"));
    }
    return ids;
  };
  std::vector<std::string> before = collapsed();
  ASSERT_FALSE(before.empty());
  // Steps of 40 pixels give 27 widths, each compared with the one before it.
  for (int pixels = 360; pixels <= 1400; pixels += 40) {
    ControlOf(form_.ribbon).SetSize(static_cast<float>(pixels * 15), form_.ribbon.Height());
    const std::vector<std::string> now = collapsed();
    // Always the last groups of the tab, and never more than at a narrower width.
    ASSERT_LE(now.size(), before.size()) << pixels;
    // Compares now with the tail of before: from {c, d, e, f} to {e, f} passes, to {c, d} fails.
    // The size assertion above must come first, as a longer now would move the start to before the
    // beginning of the vector.
    EXPECT_TRUE(std::equal(now.begin(), now.end(), before.end() - now.size())) << pixels;
    before = now;
  }
  EXPECT_TRUE(before.empty());
  // One jump back to the narrow width must collapse groups again, with review still the last.
  ControlOf(form_.ribbon).SetSize(360 * 15, form_.ribbon.Height());
  EXPECT_EQ(collapsed().back(), "review");
}

TEST_F(CollapsedGroupReach, AGroupsOwnPictureStandsForItsFirstButtonsIcon) {
  auto icon_of = [&](const std::string& category) -> ordered_json {
    const ordered_json families = DumpRibbon(form_.ribbon).at("families");
    for (const ordered_json& e : families.at("Collapsed_mouse")) {
      if (e.at("Tag") != category) continue;
      // The button and its icon are paired by index, which relies on the icon family being listed
      // from index 0 without gaps. A category with no collapsed button gives null, which the
      // is_array check below rejects.
      return families.at("Collapsed_icon")[e.at("index").get<size_t>()].at("Picture");
    }
    return nullptr;
  };
  const ordered_json before = icon_of("review");
  ASSERT_TRUE(before.is_array());
  // The icon must not already measure 20 by 18, or the final comparison would pass without the new
  // picture being used.
  EXPECT_NE(before, ordered_json::array({20, 18}));
  form_.ribbon.SetCatPicture(
      "review", std::make_shared<ui::Picture>(20, 18, std::vector<uint32_t>(20 * 18, 0xFF0000FFu)));
  form_.ribbon.Refresh();
  EXPECT_EQ(icon_of("review"), ordered_json::array({20, 18}));
}

struct RefusedCall {
  const char* name;
  std::function<void(ZelRibbon&)> call;
  int32_t error;
};
void PrintTo(const RefusedCall& c, std::ostream* os) { *os << c.name; }

class CollapseRefuses : public testing::TestWithParam<RefusedCall> {};

TEST_P(CollapseRefuses, WithItsErrorNumber) {
  Shown form(Fixture("six_groups", std::nullopt));
  try {
    GetParam().call(form.ribbon);
    // FAIL returns from the test instead of throwing, so the handler below does not swallow it. An
    // exception of another type is not caught here and fails the test as well.
    FAIL() << "not refused";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), GetParam().error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CollapseRefuses,
    testing::ValuesIn(std::vector<RefusedCall>{
        {"PictureOfAnUnknownCategory",
         [](ZelRibbon& r) {
           r.SetCatPicture("nowhere",
                           std::make_shared<ui::Picture>(1, 1, std::vector<uint32_t>{0xFFFFFFFFu}));
         },
         ui::kErrSubscriptOutOfRange},
        {"NoPicture", [](ZelRibbon& r) { r.SetCatPicture("review", nullptr); },
         ui::kErrInvalidArgument},
        {"AFileWhoseCollapseIsNoBoolean",
         [](ZelRibbon&) { ParseRibbonFile(R"({"collapseToFit": "yes"})", "c.json"); },
         ui::kErrFileFormat},
    }),
    [](const testing::TestParamInfo<RefusedCall>& info) { return std::string(info.param.name); });

TEST(CollapseOff, ANarrowRibbonStillClipsAndMakesNoCollapsedButtons) {
  RibbonFile file = Fixture("six_groups", std::nullopt);
  // Undoes what Fixture sets, leaving the field as if the file had not mentioned it.
  file.collapse_to_fit = std::nullopt;
  Shown form(file);
  EXPECT_FALSE(form.ribbon.CollapseGroupsToFit());
  const ordered_json dump = DumpRibbon(form.ribbon);
  EXPECT_FALSE(dump.at("families").contains("Collapsed_mouse"));
  // Turned on and off again, every block is back where the panel built it.
  form.ribbon.SetCollapseGroupsToFit(true);
  // At this fixture's width, switching on does collapse groups, so switching off has real moves to
  // undo.
  EXPECT_TRUE(form.ribbon.CollapseGroupsToFit());
  form.ribbon.SetCollapseGroupsToFit(false);
  const ordered_json after = DumpRibbon(form.ribbon);
  // Whole families are compared as JSON, so every dumped property of every element must match, not
  // just its position.
  for (const char* family : {"ButMouse", "Button_Icon", "Cat_Left_off", "Cat_Dlg"}) {
    EXPECT_EQ(after.at("families").at(family), dump.at("families").at(family)) << family;
  }
}

// The same fixture appears both narrow and wide, so the expected result depends on the width and
// not on the file. At 1400 pixels the six groups need 21000 twips or less and none collapses.
INSTANTIATE_TEST_SUITE_P(Fixtures, CollapseToFit,
                         testing::ValuesIn(std::vector<CollapseCase>{
                             {"RichAt270", "rich_black", 270, true},
                             {"RichWhole", "rich_black", std::nullopt, false},
                             {"SixGroupsAt360", "six_groups", std::nullopt, true},
                             {"SixGroupsAt340", "six_groups", 340, true},
                             {"SixGroupsAt1400", "six_groups", 1400, false},
                         }),
                         [](const testing::TestParamInfo<CollapseCase>& info) {
                           // These become part of the test names, so they must be unique and hold
                           // only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zel::host
