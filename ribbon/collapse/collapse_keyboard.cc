// The keyboard and collapsed groups: a collapsed group is one item of the panel, in its
// block's place, and its KeyTip (or Return on it) opens its popup; the keys then reach the
// group's own buttons and launcher, until one is activated, which closes the popup.
#include <algorithm>
#include <set>
#include <vector>

#include "ribbon/collapse/collapse_state.h"
#include "ribbon/ribbon_control.h"

namespace zel {
namespace {

int BlockOf(const KeyItem& item) {
  return item.kind == KeyItemKind::kLauncher ? item.index : item.block;
}

}  // namespace

void ZelRibbon::Impl::FitItemsToCollapse(std::vector<KeyItem>& items) const {
  if (!collapse_ || collapse_->collapsed.empty() || !collapse_->buttons) return;
  const std::vector<CollapsedBlock>& collapsed = collapse_->collapsed;
  const int inside = collapse_->keys_in;
  if (inside >= 0 && inside < static_cast<int>(collapsed.size())) {
    const int block = collapsed[inside].block;
    std::erase_if(items, [&](const KeyItem& item) { return BlockOf(item) != block; });
    return;
  }
  std::set<int> gone;
  for (const CollapsedBlock& c : collapsed) gone.insert(c.block);
  std::erase_if(items, [&](const KeyItem& item) { return gone.count(BlockOf(item)) != 0; });
  // The groups follow the panel's buttons, which come first, left to right.
  const auto buttons_end = std::find_if(items.begin(), items.end(), [](const KeyItem& item) {
    return item.kind != KeyItemKind::kButton;
  });
  std::vector<KeyItem> groups;
  for (size_t p = 0; p < collapsed.size(); ++p) {
    const int position = static_cast<int>(p);
    groups.push_back({KeyItemKind::kGroup, position, collapsed[p].category, collapsed[p].caption,
                      collapse_->buttons->hit(position).GetBounds(), collapsed[p].block});
  }
  items.insert(buttons_end, groups.begin(), groups.end());
}

void ZelRibbon::Impl::OpenGroupFromKeys(int position) {
  OpenGroup(position);
  if (!collapse_ || control_->Popups().Empty()) return;
  collapse_->keys_in = position;
  keyboard_.levels.valid = false;
  keyboard_.in_panel = true;
  if (keyboard_.mode == KeyboardMode::kFocus) {
    const std::vector<KeyItem>& reading = Levels().reading;
    if (!reading.empty()) FocusOn(reading.front());
  }
}

void ZelRibbon::Impl::CloseGroupReachedByKeys() {
  if (collapse_ && collapse_->keys_in >= 0) CloseGroups();
}

}  // namespace zel
