// Focus mode: arrows, Tab, Home and End move a visible focus over the tab strip and the
// panel shown, in reading order, wrapping at the ends.
#include <algorithm>

#include "ribbon/ribbon_impl.h"

namespace zel {
namespace {

using ui::Key;

// Where the focus is in `items`, or -1.
int PositionOf(const std::vector<KeyItem>& items, KeyItemKind kind, int index) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind == kind && items[i].index == index) return static_cast<int>(i);
  }
  return -1;
}

// The position a move along a row lands on; the row is not empty.
int Step(int at, int size, Key key, bool back) {
  if (key == Key::kHome) return 0;
  if (key == Key::kEnd) return size - 1;
  if (at < 0) return 0;
  const int delta = key == Key::kLeft || (key == Key::kTab && back) ? -1 : 1;
  return (at + delta + size) % size;
}

}  // namespace

void ZelRibbon::Impl::FocusOn(const KeyItem& item) {
  keyboard_.focus_kind = item.kind;
  keyboard_.focus_index = item.index;
  keyboard_.in_panel = item.kind != KeyItemKind::kTab;
}

void ZelRibbon::Impl::MoveFocus(Key key, bool back) {
  const bool entering = keyboard_.mode == KeyboardMode::kKeyTips;
  keyboard_.mode = KeyboardMode::kFocus;
  keyboard_.typed.clear();
  const bool in_panel = keyboard_.focus_index >= 0 && keyboard_.focus_kind != KeyItemKind::kTab;
  const std::vector<KeyItem>& panel = Levels().reading;
  // From the KeyTips of the panel, any arrow lands on the panel's first item.
  if (entering && keyboard_.in_panel && !in_panel) {
    if (!panel.empty()) FocusOn(panel.front());
    return;
  }
  if (!in_panel && key == Key::kDown) {
    if (!panel.empty()) FocusOn(panel.front());
    return;
  }
  if (in_panel && key == Key::kUp) {
    keyboard_.in_panel = false;
    FocusSelectedTab();
    return;
  }
  if (key == Key::kUp || key == Key::kDown) return;
  const std::vector<KeyItem>& row = in_panel ? panel : Levels().tabs;
  if (row.empty()) return;
  const int at = PositionOf(row, keyboard_.focus_kind, keyboard_.focus_index);
  FocusOn(row[Step(at, static_cast<int>(row.size()), key, back)]);
}

}  // namespace zel
