// Tabs the host hides and shows, as a contextual tab comes and goes, and selecting a tab from
// code. A hidden tab keeps its index in the tables and its elements, so every index rule of the
// strip still holds: it is built, not shown, and zero wide.
#include "ribbon/build/attempt.h"
#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

// The first tab entry the next build shows, or -1.
template <class Hidden>
int FirstVisibleEntry(const RibbonTables& t, Hidden&& is_hidden) {
  for (int i = 0; i < t.TabCount && i < kMaxTabs; ++i) {
    if (!is_hidden(i)) return i;
  }
  return -1;
}

template <class Hidden>
bool AnyEntry(const RibbonTables& t, const std::string& id, bool hidden, Hidden&& is_hidden) {
  for (int i = 0; i < t.TabCount && i < kMaxTabs; ++i) {
    if (t.TabID[i] == id && is_hidden(i) == hidden) return true;
  }
  return false;
}

}  // namespace

void ZelRibbon::Impl::SetTabVisible(std::string_view id, bool visible) {
  for (int i : TabEntries(id)) tables_.TabHidden[i] = !visible;
  ItemsChanged();
}

bool ZelRibbon::Impl::TabVisible(std::string_view id) const {
  return !tables_.TabHidden[TabEntries(id).front()];
}

void ZelRibbon::Impl::SelectTab(std::string_view id) {
  const std::vector<int> entries = TabEntries(id);
  int entry = -1;
  for (int i : entries) {
    if (!TabEntryHidden(i)) {
      entry = i;
      break;
    }
  }
  if (entry < 0) {
    throw Error(ui::kErrSubscriptOutOfRange, kRibbonSource,
                "Subscript out of range: tab '" + std::string(id) + "' is hidden");
  }
  const ui::LabelElement* hit = elements_.TabMouse.Get(entry);
  if (hit != nullptr && TabShown(entry) && entry < tables_.TabCount) {
    SelectTabAt(entry);
    return;
  }
  // Not on the strip yet: the next Refresh selects it.
  tables_.CurrentTab = tables_.TabID[entry];
  items_.selection_lost = false;
}

// Before a strip build: a hidden current tab hands the selection to the first visible tab, as
// a click on it would (without TabClick). With none visible nothing is selected, until a tab
// shows again.
void ZelRibbon::Impl::SettleCurrentTab() {
  RibbonTables& t = tables_;
  auto hidden = [this](int i) { return TabEntryHidden(i); };
  const bool hidden_away =
      AnyEntry(t, t.CurrentTab, true, hidden) && !AnyEntry(t, t.CurrentTab, false, hidden);
  if (!hidden_away && !(items_.selection_lost && t.CurrentTab.empty())) return;
  const int first = FirstVisibleEntry(t, hidden);
  t.CurrentTab = first < 0 ? std::string() : t.TabID[first];
  items_.selection_lost = first < 0;
}

// Tab i, loaded and placed by the strip, at the previous tab's right edge with nothing shown.
void ZelRibbon::Impl::PlaceHiddenTab(int i) {
  const RibbonElements& e = elements_;
  const float edge = AttemptOr(0.0f, [&] { return e.Tab_left(i).Left(); });
  Attempt([&] { e.Tab_caption(i).SetCaption(tables_.TabCaption.at(i)); });
  for (const ui::ImageFamily* piece : {&e.Tab_center, &e.Tab_center_over}) {
    Attempt([&] { (*piece)(i).SetWidth(0); });
  }
  groups_.tab.all.Each(i, [&](ui::Element& element) { element.SetLeft(edge); });
  Attempt([&] { e.TabMouse(i).SetWidth(0); });
  // The templates may still show from an earlier build.
  groups_.tab.all.SetVisible(i, false);
  if (i < kMaxTabs) {
    items_.tab_shown[i] = false;
    items_.tab_lit[i] = false;
  }
  if (items_.shown_tab == i) items_.shown_tab = ItemMap::kNone;
}

}  // namespace zel
