// What the host says of its contextual tab groups, and what the ribbon reads back of them.
// Like SetTabVisible, each change shows at the next Refresh.
#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

[[noreturn]] void NoSuchGroup(std::string_view id) {
  throw Error(ui::kErrSubscriptOutOfRange, kRibbonSource,
              "Subscript out of range: no tab group has the ID '" + std::string(id) + "'");
}

}  // namespace

ContextualGroups::ContextualGroups(ui::Surface& surface)
    : header(surface, "TabGroupHeader"), line(surface, "TabGroupLine") {
  // The templates stand for the first group, shown only once a build places them.
  header(0).SetVisible(false);
  line(0).SetVisible(false);
}

int ContextualGroups::Find(std::string_view id) const {
  for (size_t g = 0; g < groups.size(); ++g) {
    if (groups[g].id == id) return static_cast<int>(g);
  }
  return -1;
}

// Adding a group again under its ID gives it the new caption and colour.
void ZelRibbon::Impl::AddTabGroup(std::string_view zID, std::string_view zCaption,
                                  ui::Color zColor) {
  if (!tab_groups_) tab_groups_ = std::make_unique<ContextualGroups>(GetSurface());
  ContextualGroups& all = *tab_groups_;
  int g = all.Find(zID);
  if (g < 0) {
    g = static_cast<int>(all.groups.size());
    all.groups.emplace_back();
    all.groups.back().id = std::string(zID);
  }
  all.groups[g].caption = std::string(zCaption);
  all.groups[g].color = zColor;
  ItemsChanged();
}

void ZelRibbon::Impl::SetTabGroup(std::string_view tab_id, std::string_view group_id) {
  TabEntries(tab_id);  // an unknown tab raises error 9
  if (group_id.empty()) {
    if (tab_groups_) tab_groups_->tab_group.erase(std::string(tab_id));
    ItemsChanged();
    return;
  }
  const int g = tab_groups_ ? tab_groups_->Find(group_id) : -1;
  if (g < 0) NoSuchGroup(group_id);
  tab_groups_->tab_group[std::string(tab_id)] = g;
  ItemsChanged();
}

void ZelRibbon::Impl::SetTabGroupVisible(std::string_view group_id, bool visible) {
  const int g = tab_groups_ ? tab_groups_->Find(group_id) : -1;
  if (g < 0) NoSuchGroup(group_id);
  tab_groups_->groups[g].visible = visible;
  ItemsChanged();
}

const ContextualGroup* ZelRibbon::Impl::GroupOfTab(int i) const {
  if (!tab_groups_ || i < 0 || i >= kMaxTabs) return nullptr;
  const auto it = tab_groups_->tab_group.find(tables_.TabID[i]);
  return it == tab_groups_->tab_group.end() ? nullptr : &tab_groups_->groups[it->second];
}

bool ZelRibbon::Impl::TabEntryHidden(int i) const {
  if (tables_.TabHidden[i]) return true;
  const ContextualGroup* group = GroupOfTab(i);
  return group != nullptr && !group->visible;
}

std::vector<TabGroupInfo> ZelRibbon::Impl::TabGroups() const {
  std::vector<TabGroupInfo> out;
  if (!tab_groups_) return out;
  for (const ContextualGroup& g : tab_groups_->groups) {
    TabGroupInfo info{g.id, g.caption, g.color, g.visible, {}, g.header};
    for (int i = 0; i < tables_.TabCount && i < kMaxTabs; ++i) {
      if (GroupOfTab(i) == &g) info.tabs.push_back(tables_.TabID[i]);
    }
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace zel
