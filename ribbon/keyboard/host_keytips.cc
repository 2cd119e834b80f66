// The KeyTips the host sets. Keys that could not be told apart when typed would leave one of
// their items out of reach, so a setter refuses keys that collide with another item's host
// keys on a level the item is shown on. The levels are read from the tables, whatever is
// hidden or disabled now, since that can change without the host setting the keys again.
#include <optional>
#include <set>
#include <utility>

#include "ribbon/keyboard/keytip_assign.h"
#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

using HostTips = std::map<std::string, std::string, std::less<>>;

[[noreturn]] void Refuse(const std::string& why) {
  throw Error(ui::kErrInvalidArgument, kRibbonSource, "Invalid argument: " + why);
}

void CheckWellFormed(std::string_view keys) {
  if (!IsKeyTip(keys)) {
    Refuse("KeyTip '" + std::string(keys) + "' is not one or two characters from A-Z and 0-9");
  }
}

// Refuses `keys` when the keys in `tips` of another of `ids` than `self` collide with them.
void CheckFreeAmong(const HostTips& tips, const std::set<std::string>& ids,
                    std::optional<std::string_view> self, std::string_view keys,
                    std::string_view what) {
  for (const std::string& other : ids) {
    if (other == self) continue;
    const auto it = tips.find(other);
    if (it == tips.end() || !KeyTipsCollide(it->second, keys)) continue;
    Refuse("KeyTip '" + std::string(keys) + "' collides with '" + it->second + "' of " +
           std::string(what) + " '" + other + "'");
  }
}

void Store(HostTips& tips, std::string_view id, std::string_view keys) {
  if (keys.empty()) {
    tips.erase(std::string(id));
  } else {
    tips[std::string(id)] = std::string(keys);
  }
}

// The tabs the entries with this category ID sit on.
std::set<std::string> TabsOfCat(const RibbonTables& t, std::string_view cat) {
  std::set<std::string> tabs;
  for (int c = 0; c < t.CatCount; ++c) {
    if (t.CatID[c] == cat) tabs.insert(t.CatTab[c]);
  }
  return tabs;
}

std::set<std::string> TabsOfButton(const RibbonTables& t, std::string_view id) {
  std::set<std::string> tabs;
  for (int b = 0; b < t.ButCount; ++b) {
    if (t.ButID[b] != id) continue;
    for (const std::string& tab : TabsOfCat(t, t.ButSubCat[b])) tabs.insert(tab);
  }
  return tabs;
}

// The IDs of the buttons and of the launchers on the panels of these tabs.
std::pair<std::set<std::string>, std::set<std::string>> PanelIDs(
    const RibbonTables& t, const std::set<std::string>& tabs) {
  std::set<std::string> buttons, launchers;
  for (int c = 0; c < t.CatCount; ++c) {
    if (!tabs.count(t.CatTab[c])) continue;
    if (t.CatDlgButton[c]) launchers.insert(t.CatID[c]);
    for (int b = 0; b < t.ButCount; ++b) {
      if (t.ButSubCat[b] == t.CatID[c]) buttons.insert(t.ButID[b]);
    }
  }
  return {buttons, launchers};
}

}  // namespace

void ZelRibbon::Impl::SetTabKeyTip(std::string_view id, std::string_view keys) {
  if (!keys.empty()) {
    CheckWellFormed(keys);
    // Every tab is on the one level of the strip, added yet or not.
    std::set<std::string> tabs;
    for (const auto& [tab, tip] : keyboard_.tab_tips) tabs.insert(tab);
    CheckFreeAmong(keyboard_.tab_tips, tabs, id, keys, "tab");
  }
  Store(keyboard_.tab_tips, id, keys);
  ++keyboard_.tips_version;
}

void ZelRibbon::Impl::SetButtonKeyTip(std::string_view id, std::string_view keys) {
  if (!keys.empty()) {
    CheckWellFormed(keys);
    const auto [buttons, launchers] = PanelIDs(tables_, TabsOfButton(tables_, id));
    CheckFreeAmong(keyboard_.button_tips, buttons, id, keys, "button");
    CheckFreeAmong(keyboard_.cat_tips, launchers, std::nullopt, keys, "launcher");
  }
  Store(keyboard_.button_tips, id, keys);
  ++keyboard_.tips_version;
}

void ZelRibbon::Impl::SetCatKeyTip(std::string_view id, std::string_view keys) {
  if (!keys.empty()) {
    CheckWellFormed(keys);
    const auto [buttons, launchers] = PanelIDs(tables_, TabsOfCat(tables_, id));
    CheckFreeAmong(keyboard_.button_tips, buttons, std::nullopt, keys, "button");
    CheckFreeAmong(keyboard_.cat_tips, launchers, id, keys, "launcher");
  }
  Store(keyboard_.cat_tips, id, keys);
  ++keyboard_.tips_version;
}

}  // namespace zel
