// A ribbon shown right to left is its left-to-right layout mirrored, element by element, and
// it is hit, read and driven where it is drawn. Its goldens are a Hebrew and Arabic ribbon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ribbon_dump.h"
#include "host/ribbon_file.h"
#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"
#include "ui/core/popup.h"
#include "ui/core/user_control.h"
#include "ui/data/geometry.h"

namespace zel {
namespace {

using nlohmann::ordered_json;
using test_support::kRibbonGoldenTolerance;
using test_support::LoadGoldenFixture;
using test_support::ViewForm;

const std::vector<std::string> kEveryFixture = {
    "rich_black",    "rich_blue",     "rich_silver",   "states_black", "states_blue",
    "states_silver", "script_arabic", "script_hebrew", "script_cjk",   "script_thai",
    "script_marks",  "rtl_black",     "rtl_blue",      "rtl_silver"};

std::unique_ptr<ViewForm> FormOf(const std::string& fixture, bool right_to_left) {
  host::RibbonFile described = LoadGoldenFixture(fixture);
  described.right_to_left = right_to_left;
  return std::make_unique<ViewForm>(described);
}

class MirroredFixture : public testing::TestWithParam<std::string> {};

// Every element of the mirrored dump, mirrored back, is the plain dump's, in every field.
TEST_P(MirroredFixture, DumpMirroredBackIsThePlainDump) {
  auto plain = FormOf(GetParam(), false);
  auto mirrored = FormOf(GetParam(), true);
  const ordered_json left_to_right = host::DumpRibbon(plain->ribbon);
  ordered_json right_to_left = host::DumpRibbon(mirrored->ribbon);
  EXPECT_EQ(right_to_left["state"]["RightToLeft"], true);
  EXPECT_FALSE(left_to_right["state"].contains("RightToLeft"));
  const float width = mirrored->ribbon.Width();
  for (auto& [family, members] : right_to_left["families"].items()) {
    const ordered_json& expected = left_to_right["families"][family];
    ASSERT_EQ(members.size(), expected.size()) << family;
    for (size_t i = 0; i < members.size(); ++i) {
      ordered_json& e = members[i];
      e["Left"] = width - e["Left"].get<float>() - e["Width"].get<float>();
      EXPECT_EQ(e, expected[i]) << family << "(" << e["index"] << ")";
    }
  }
}

// A click at the centre of each shown button, where the mirrored ribbon draws it, raises
// that button's ButtonClick.
TEST_P(MirroredFixture, ClickAtEachMirroredButtonRaisesIt) {
  auto form = FormOf(GetParam(), true);
  ui::HeadlessWindow window(*form);
  std::vector<std::string> clicked;
  form->ribbon.ButtonClick = [&](const std::string& id, const std::string&) {
    clicked.push_back(id);
  };
  const RibbonElementsView& f = form->ribbon.Elements();
  int tried = 0;
  for (int k : f.ButMouse.LoadedIndexes()) {
    const ElementView hit = f.ButMouse(k);
    if (!hit.Visible() || !form->ribbon.ButtonEnabled(hit.Tag())) continue;
    const int x = static_cast<int>((hit.Left() + hit.Width() / 2) / ui::kTwipsPerPixel);
    const int y = static_cast<int>((hit.Top() + hit.Height() / 4) / ui::kTwipsPerPixel);
    clicked.clear();
    window.Click(x, y);
    window.MoveTo(0, 0);
    EXPECT_EQ(clicked, std::vector<std::string>{hit.Tag()}) << "button " << k;
    ++tried;
  }
  EXPECT_GT(tried, 0);
}

// The accessibility tree's bounds are where the elements are drawn.
void ExpectMirroredBounds(const AccessibleNode& mirrored, const AccessibleNode& plain, int left,
                          int width) {
  AccessibleBounds back = mirrored.bounds;
  back.x = left + (left + width - (back.x + back.width)) - left;
  EXPECT_EQ(back, plain.bounds) << plain.id;
  ASSERT_EQ(mirrored.children.size(), plain.children.size()) << plain.id;
  for (size_t i = 0; i < plain.children.size(); ++i) {
    ExpectMirroredBounds(mirrored.children[i], plain.children[i], left, width);
  }
}

TEST_P(MirroredFixture, AccessibleBoundsFollowTheMirror) {
  auto plain = FormOf(GetParam(), false);
  auto mirrored = FormOf(GetParam(), true);
  const AccessibleNode tree = mirrored->ribbon.AccessibleTree("r");
  ExpectMirroredBounds(tree, plain->ribbon.AccessibleTree("r"), tree.bounds.x, tree.bounds.width);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MirroredFixture, testing::ValuesIn(kEveryFixture));

// Left moves on in the reading order of a ribbon read from the right, Right back.
TEST(RightToLeftKeys, ArrowsSwapTheirMeaning) {
  struct Case {
    bool right_to_left;
    Key key;
    std::string focused;
  };
  const std::vector<Case> cases = {
      {false, Key::kRight, "t1"},
      {false, Key::kLeft, "t2"},
      {true, Key::kLeft, "t1"},
      {true, Key::kRight, "t2"},
  };
  for (const Case& c : cases) {
    auto form = FormOf("rtl_black", c.right_to_left);
    form->ribbon.KeyDown(Key::kF10);
    form->ribbon.KeyDown(c.key);
    const std::optional<KeyItem> focus = form->ribbon.KeyboardFocus();
    ASSERT_TRUE(focus.has_value());
    EXPECT_EQ(focus->id, c.focused) << c.right_to_left << " " << static_cast<int>(c.key);
  }
}

// The tabs' KeyTips are handed out from the right edge of a mirrored ribbon, as from the
// left edge of a plain one: the same keys on the same tabs.
TEST(RightToLeftKeys, KeyTipsFollowTheReadingOrder) {
  auto plain = FormOf("rich_black", false);
  auto mirrored = FormOf("rich_black", true);
  plain->ribbon.KeyDown(Key::kF10);
  mirrored->ribbon.KeyDown(Key::kF10);
  const auto keys = [](const ZelRibbon& ribbon) {
    std::vector<std::string> shown;
    for (const ShownKeyTip& tip : ribbon.ShownKeyTips()) shown.push_back(tip.id + "=" + tip.keys);
    return shown;
  };
  EXPECT_EQ(keys(mirrored->ribbon), keys(plain->ribbon));
  const std::optional<KeyItem> focus = mirrored->ribbon.KeyboardFocus();
  ASSERT_TRUE(focus.has_value());
  const ElementView first = mirrored->ribbon.Elements().TabMouse(0);
  EXPECT_EQ(focus->area.left, first.Left());
  EXPECT_GT(first.Left(), mirrored->ribbon.Width() / 2);
}

// A menu opens under its button with their right edges aligned, as a plain ribbon aligns their
// left edges.
TEST(RightToLeftMenus, OpenAlignedToTheMirroredButton) {
  for (const bool right_to_left : {false, true}) {
    host::RibbonFile described = LoadGoldenFixture("rich_black");
    described.right_to_left = right_to_left;
    for (host::RibbonFileButton& b : described.buttons) {
      if (b.id == "paste") b.menu = {{"plain", "Paste Plain Text"}, {"special", "Special"}};
    }
    auto form = std::make_unique<ViewForm>(described);
    ui::HeadlessWindow window(*form);
    const ElementView paste = form->ribbon.Elements().ButMouse(1);
    ASSERT_EQ(paste.Tag(), "paste");
    window.Click(static_cast<int>((paste.Left() + paste.Width() / 2) / ui::kTwipsPerPixel),
                 static_cast<int>((paste.Top() + paste.Height() - 60) / ui::kTwipsPerPixel));
    const auto& open = ControlOf(form->ribbon).Popups().Open();
    ASSERT_EQ(open.size(), 1u) << right_to_left;
    const ui::Bounds& menu = open.front()->Rect();
    if (right_to_left) {
      EXPECT_EQ(menu.Right(), paste.Left() + paste.Width());
    } else {
      EXPECT_EQ(menu.left, paste.Left());
    }
    EXPECT_EQ(menu.top, paste.Top() + paste.Height());
  }
}

// A mirrored ribbon's tooltip opens under the hovered button where it is drawn, on the right.
TEST(RightToLeftTooltips, OpenUnderTheButtonWhereItIsDrawn) {
  auto form = FormOf("rtl_blue", true);
  ui::HeadlessWindow window(*form);
  const ElementView hit = form->ribbon.Elements().ButMouse(1);
  const float centre = hit.Left() + hit.Width() / 2;
  window.MoveTo(static_cast<int>(centre / ui::kTwipsPerPixel),
                static_cast<int>((hit.Top() + hit.Height() / 2) / ui::kTwipsPerPixel));
  window.Wait(2000);
  const ordered_json tip = host::DumpRibbon(form->ribbon, &window).at("tooltip");
  const float left = tip.at("rect")[0], width = tip.at("rect")[2];
  EXPECT_LE(left, centre);
  EXPECT_GE(left + width, centre) << "the tooltip is not under the button it names";
}

class RightToLeftGolden : public testing::TestWithParam<std::tuple<std::string, double>> {};

TEST_P(RightToLeftGolden, MatchesTheCommittedImage) {
  const auto& [theme, scale] = GetParam();
  const std::string name = "rtl_" + theme;
  auto form = std::make_unique<ViewForm>(LoadGoldenFixture(name), scale);
  ui::HeadlessWindow window(*form);
  window.SetScale(scale);
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), "ribbon_" + name + (scale == 2 ? "_2x" : "")));
}

INSTANTIATE_TEST_SUITE_P(Themes, RightToLeftGolden,
                         testing::Combine(testing::Values("black", "blue", "silver"),
                                          testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::get<0>(info.param) +
                                  (std::get<1>(info.param) == 2 ? "_2x" : "_1x");
                         });

}  // namespace
}  // namespace zel
