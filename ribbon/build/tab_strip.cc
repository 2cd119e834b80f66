// The row of tabs along the top edge, and selecting a tab by clicking it.
#include "ribbon/build/attempt.h"
#include "ribbon/family_groups.h"
#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

constexpr float kFirstTabLeft = 90;
constexpr float kTabTop = 0;
constexpr float kTabCaptionTop = 60;

// The tab that carries the selected look after a build: the first shown whose ID is
// CurrentTab, so that strip and panel agree; tab 0 when none matches.
template <class Hidden>
int SelectedTabIndex(const RibbonTables& t, Hidden&& is_hidden) {
  for (int i = 0; i < t.TabCount && i < kMaxTabs; ++i) {
    if (t.TabID[i] == t.CurrentTab && !is_hidden(i)) return i;
  }
  return 0;
}

// Loads tab i (tab 0 is the templates), puts its left edge where the previous tab ends and
// everything on the strip's top edge. A hidden tab ends where it starts, at its hit area.
void PlaceTab(const RibbonElements& e, const TabGroups& g, int i, bool after_hidden) {
  if (i != 0) {
    g.all.Load(i);
    if (after_hidden) {
      Attempt([&] { e.Tab_left(i).SetLeft(e.TabMouse(i - 1).Left()); });
    } else {
      Attempt([&] { e.Tab_left(i).SetLeft(e.Tab_right(i - 1).Left() + e.Tab_right(i).Width()); });
    }
  } else {
    Attempt([&] { e.Tab_left(0).SetLeft(kFirstTabLeft); });
  }
  Attempt([&] { e.TabMouse(i).SetLeft(e.Tab_left(i).Left()); });
  Attempt([&] { e.Tab_caption(i).SetTop(kTabCaptionTop); });
  g.strip_top.SetTop(i, kTabTop);
}

// The middle as wide as the caption, the caption on it, the right edge after it; the hover
// look follows the selected look, and the hit area spans the whole tab.
void FitTabToCaption(const RibbonElements& e, int i, const RibbonTables& t) {
  Attempt([&] { e.Tab_caption(i).SetCaption(t.TabCaption.at(i)); });
  Attempt([&] { e.Tab_center(i).SetWidth(e.Tab_caption(i).Width()); });
  Attempt([&] { e.Tab_center(i).SetLeft(e.Tab_left(i).Left() + e.Tab_left(i).Width()); });
  Attempt([&] { e.Tab_caption(i).SetLeft(e.Tab_center(i).Left()); });
  Attempt([&] { e.Tab_right(i).SetLeft(e.Tab_center(i).Left() + e.Tab_center(i).Width()); });
  Attempt([&] { e.Tab_center_over(i).SetWidth(e.Tab_center(i).Width()); });
  Attempt([&] { e.Tab_center_over(i).SetLeft(e.Tab_center(i).Left()); });
  Attempt([&] { e.Tab_left_over(i).SetLeft(e.Tab_left(i).Left()); });
  Attempt([&] { e.Tab_right_over(i).SetLeft(e.Tab_right(i).Left()); });
  Attempt([&] {
    e.TabMouse(i).SetWidth(e.Tab_left(i).Width() + e.Tab_right(i).Width() +
                           e.Tab_center(i).Width());
  });
}

}  // namespace

void ZelRibbon::Impl::BuildTabs() {
  const SwallowedInto swallowed(GetSurface().Errors());
  SettleCurrentTab();
  auto hidden = [this](int i) { return TabEntryHidden(i); };
  const int selected = SelectedTabIndex(tables_, hidden);
  // The counts never decrease, so this covers every index an earlier build loaded.
  groups_.tab.all.UnloadRange(1, tables_.TabCount - 1);
  for (int i = 1; i <= tables_.TabCount - 1 && i < kMaxTabs; ++i) {
    items_.tab_shown[i] = false;
    items_.tab_lit[i] = false;
  }
  if (items_.shown_tab >= 1 && items_.shown_tab <= tables_.TabCount - 1) {
    items_.shown_tab = ItemMap::kNone;
  }
  for (int i = 0; i <= tables_.TabCount - 1; ++i) {
    PlaceTab(elements_, groups_.tab, i, i > 0 && hidden(i - 1));
    if (hidden(i)) {
      PlaceHiddenTab(i);
      continue;
    }
    FitTabToCaption(elements_, i, tables_);
    ShowTab(i, i == selected);
  }
  ShowTabGroups();
}

// Caption colour and visibility, the selected look on one tab only, then the stacking.
void ZelRibbon::Impl::ShowTab(int i, bool selected) {
  const RibbonElements& e = elements_;
  Attempt([&] { e.Tab_caption(i).SetForeColor(tab_colors_.tab_text); });
  Attempt([&] { e.Tab_caption(i).SetVisible(true); });
  if (selected) {
    groups_.tab.selected_look.SetVisible(i, true);
    items_.shown_tab = i;
    Attempt([&] { e.Tab_caption(i).SetForeColor(tab_colors_.active_tab_text); });
  } else if (i == 0) {
    // The templates may still show the selected look from an earlier build.
    groups_.tab.selected_look.SetVisible(0, false);
    if (items_.shown_tab == 0) items_.shown_tab = ItemMap::kNone;
  }
  Attempt([&] {
    e.TabMouse(i).SetVisible(true);
    if (i < kMaxTabs) items_.tab_shown[i] = true;
  });
  groups_.tab.stacking.BringToFront(i);
}

void ZelRibbon::Impl::TabMouse_Click(int Index) {
  SelectTabAt(Index);
  // Read again after the build: a handler run inside it may have added tabs, never moved them.
  const std::string id = tables_.TabID[Index];
  const std::string caption = tables_.TabCaption[Index];
  Raise(owner_.TabClick, id, caption);
  AfterTabClick(Index);
}

// Every step of a click on tab Index but the event.
void ZelRibbon::Impl::SelectTabAt(int Index) {
  RibbonElements& e = elements_;
  if (Index < 0 || Index >= kMaxTabs) {
    throw Error(ui::kErrSubscriptOutOfRange, kRibbonSource,
                "Subscript out of range: tab " + std::to_string(Index));
  }
  HoverTab(-1);
  auto deselect = [&](int j) {
    e.Tab_center(j).SetVisible(false);
    if (items_.shown_tab == j) items_.shown_tab = ItemMap::kNone;
    e.Tab_left(j).SetVisible(false);
    e.Tab_right(j).SetVisible(false);
    e.Tab_caption(j).SetForeColor(tab_colors_.tab_text);
  };
  for (int j = 0; j <= Index - 1; ++j) deselect(j);
  e.Tab_caption(Index).SetForeColor(tab_colors_.active_tab_text);
  e.Tab_center(Index).SetVisible(true);
  items_.shown_tab = Index;
  e.Tab_left(Index).SetVisible(true);
  e.Tab_right(Index).SetVisible(true);
  for (int j = Index + 1; j <= e.TabMouse.UBound(); ++j) deselect(j);
  tables_.CurrentTab = tables_.TabID[Index];
  items_.selection_lost = false;
  BuildCats();
  NotifyAccessible();
}

}  // namespace zel
