// The category panel: one block per category of the selected tab, widened to its buttons.
#include <array>

#include "ribbon/build/attempt.h"
#include "ribbon/family_groups.h"
#include "ribbon/ribbon_impl.h"

namespace zel {
namespace {

constexpr float kCapTop = 360;
constexpr float kCaptionTop = 1400;
constexpr float kFirstBlockLeft = 120;
constexpr float kLauncherReach = 15;  // into the right cap
constexpr float kLauncherGap = 60;    // above the right cap's bottom edge
constexpr int16_t kNoButtons = -30;

// The categories of the selected tab, as indexes into the table, in table order.
struct CategorySelection {
  std::array<int16_t, kMaxCats> entries{};
  int count = 0;
};

CategorySelection SelectCategories(const RibbonTables& t) {
  CategorySelection s;
  for (int i = 0; i < t.CatCount && i < kMaxCats; ++i) {
    if (!t.CatTab[i].empty() && !t.CurrentTab.empty() && t.CatTab[i] == t.CurrentTab) {
      s.entries[s.count++] = static_cast<int16_t>(i);
    }
  }
  return s;
}

// The blocks loaded below inherit these tops, and the button rows read the left cap's.
void SetTemplateTops(const RibbonElements& e, const CategoryGroups& g) {
  g.cap_top.SetTop(0, kCapTop);
  Attempt([&] { e.Cat_Caption(0).SetTop(kCaptionTop); });
}

// Loads block k and puts its left edge where the previous block ends.
void PlaceBlock(const RibbonElements& e, const CategoryGroups& g, int k) {
  if (k != 0) {
    g.all.Load(k);
    Attempt([&] {
      e.Cat_Left_off(k).SetLeft(e.Cat_Right_off(k - 1).Left() + e.Cat_Right_off(k).Width());
    });
  } else {
    Attempt([&] { e.Cat_Left_off(k).SetLeft(kFirstBlockLeft); });
  }
  Attempt([&] { e.CatMouse(k).SetLeft(e.Cat_Left_off(k).Left()); });
}

void PlaceBlockCaption(const RibbonElements& e, int k, const std::string& caption,
                       const std::string& id) {
  Attempt([&] { e.Cat_Caption(k).SetCaption(caption); });
  Attempt([&] { e.Cat_Caption(k).SetTag(id); });
}

// The centre holds the caption (and the launcher), widened to the buttons when they need
// more; the caption is then centred over the whole centre.
void WidenBlock(const RibbonElements& e, int k, bool launcher, int16_t buttons_width) {
  auto& Centre = e.Cat_Center_off;
  auto& Caption = e.Cat_Caption;
  if (launcher) {
    Attempt([&] { Centre(k).SetWidth(Caption(k).Width() + e.Cat_Dlg(k).Width()); });
  } else {
    Attempt([&] { Centre(k).SetWidth(Caption(k).Width()); });
  }
  Attempt([&] {
    if (Centre(k).Width() < buttons_width) {
      Attempt([&] { Centre(k).SetWidth(buttons_width); });
      Attempt([&] {
        Caption(k).SetLeft(Centre(k).Left() + (Centre(k).Width() - Caption(k).Width()) / 2);
      });
    } else {
      Attempt([&] { Caption(k).SetLeft(Centre(k).Left()); });
    }
  });
  Attempt([&] { e.Cat_Right_off(k).SetLeft(Centre(k).Left() + Centre(k).Width()); });
}

// The lit frame follows the frame at rest; the hit area spans the whole block.
void FollowBlock(const RibbonElements& e, int k) {
  Attempt([&] { e.Cat_Center_on(k).SetWidth(e.Cat_Center_off(k).Width()); });
  Attempt([&] { e.Cat_Center_on(k).SetLeft(e.Cat_Center_off(k).Left()); });
  Attempt([&] { e.Cat_Left_on(k).SetLeft(e.Cat_Left_off(k).Left()); });
  Attempt([&] { e.Cat_Right_on(k).SetLeft(e.Cat_Right_off(k).Left()); });
  Attempt([&] {
    e.CatMouse(k).SetWidth(e.Cat_Left_off(k).Width() + e.Cat_Right_off(k).Width() +
                           e.Cat_Center_off(k).Width());
  });
}

// The launcher is placed for every block, shown only for those that have one.
void PlaceLauncher(const RibbonElements& e, const CategoryGroups& g, ItemMap& items, int k,
                   bool launcher) {
  auto& Dlg = e.Cat_Dlg;
  auto& RightCap = e.Cat_Right_off;
  Attempt([&] { Dlg(k).SetLeft(RightCap(k).Left() - Dlg(k).Width() + kLauncherReach); });
  Attempt([&] {
    Dlg(k).SetTop(RightCap(k).Top() + RightCap(k).Height() - (Dlg(k).Height() + kLauncherGap));
  });
  g.launcher_lit.Each(k, [&](ui::Element& lit) { lit.SetLeft(Dlg(k).Left()); });
  g.launcher_lit.Each(k, [&](ui::Element& lit) { lit.SetTop(Dlg(k).Top()); });
  g.launcher_lit.SetVisible(k, false);
  if (launcher) {
    Attempt([&] {
      Dlg(k).SetVisible(true);
      if (k < static_cast<int>(items.launcher_shown.size())) items.launcher_shown[k] = true;
    });
  }
  g.launcher_stacking.BringToFront(k);
}

// Frames hidden, then every button element in front of the category pieces, each hit area
// on top of its button.
void StackButtonsInFront(const RibbonElements& e, const ButtonGroups& g, ItemMap& items) {
  for (int i = 0; i <= e.ButMouse.UBound(); ++i) {
    g.frame_stacking.HideAndBringToFront(i);
    if (i < static_cast<int>(items.button_lit.size())) items.button_lit[i] = false;
    g.content_stacking.BringToFront(i);
  }
}

}  // namespace

void ZelRibbon::Impl::BuildCats() {
  const SwallowedInto swallowed(GetSurface().Errors());
  // Blocks collapsed by the last layout go back where they were built before anything moves.
  ExpandCollapsed();
  const RibbonElements& e = elements_;
  SetTemplateTops(e, groups_.category);
  const CategorySelection selected = SelectCategories(tables_);
  items_.ForgetPanel();
  // One bound each, from CatMouse and Button_center, serves a whole group.
  groups_.category.all.UnloadRange(1, e.CatMouse.UBound());
  groups_.button.all.UnloadRange(1, e.Button_center.UBound());
  groups_.button.hidden_before_build.SetVisible(0, false);
  groups_.category.all.SetVisible(0, false);
  for (int k = 0; k <= selected.count - 1; ++k) BuildBlock(k, selected.entries[k]);
  // Pending painting and input run once. A handler run here may rebuild the panel in a
  // nested call, so nothing above is relied on afterwards.
  Attempt([&] { GetSurface().DoEvents(); });
  StackButtonsInFront(e, groups_.button, items_);
  // The states the host gave (checked frames, dimmed items) outlive every rebuild.
  ApplyItemLooks();
  CollapseToFit();
}

// Block k uses index k of every category family.
void ZelRibbon::Impl::BuildBlock(int k, int entry) {
  const RibbonElements& e = elements_;
  const std::string& id = tables_.CatID[entry];
  const bool launcher = tables_.CatDlgButton[entry];
  PlaceBlock(e, groups_.category, k);
  if (k < static_cast<int>(items_.block_entry.size())) {
    items_.block_entry[k] = static_cast<int16_t>(entry);
  }
  PlaceBlockCaption(e, k, tables_.CatCaption[entry], id);
  Attempt(
      [&] { e.Cat_Center_off(k).SetLeft(e.Cat_Left_off(k).Left() + e.Cat_Left_off(k).Width()); });
  // A block whose centre lies beyond what a 16-bit position can carry gets no buttons.
  const int16_t buttons_width = AttemptOr(kNoButtons, [&] {
    return BuildButtons(id, RoundToInt16(e.Cat_Center_off(k).Left()), static_cast<int16_t>(k));
  });
  WidenBlock(e, k, launcher, buttons_width);
  FollowBlock(e, k);
  groups_.category.shown.SetVisible(k, true);
  if (k < static_cast<int>(items_.block_shown.size())) items_.block_shown[k] = true;
  groups_.category.stacking.BringToFront(k);
  PlaceLauncher(e, groups_.category, items_, k, launcher);
}

}  // namespace zel
