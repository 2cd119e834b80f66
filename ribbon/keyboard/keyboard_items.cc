// The items the keyboard reaches, read from the elements as they stand: the tabs of the
// strip, and the buttons and dialog launchers of the panel shown.
#include <algorithm>
#include <set>
#include <string>

#include "ribbon/keyboard/keytip_assign.h"
#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {

std::string_view KeyboardModeName(KeyboardMode mode) {
  switch (mode) {
    case KeyboardMode::kKeyTips:
      return "keytips";
    case KeyboardMode::kFocus:
      return "focus";
    default:
      return "none";
  }
}

std::string_view KeyItemKindName(KeyItemKind kind) {
  switch (kind) {
    case KeyItemKind::kButton:
      return "button";
    case KeyItemKind::kLauncher:
      return "launcher";
    case KeyItemKind::kDropDown:
      return "dropdown";
    case KeyItemKind::kGroup:
      return "group";
    default:
      return "tab";
  }
}

std::vector<KeyItem> ZelRibbon::Impl::ReadTabItems() const {
  const RibbonElements& e = elements_;
  std::vector<KeyItem> items;
  for (int i = 0; i <= e.TabMouse.UBound() && i < tables_.TabCount; ++i) {
    if (!e.TabMouse.IsLoaded(i) || !TabShown(i)) continue;
    items.push_back({KeyItemKind::kTab, i, tables_.TabID[i], tables_.TabCaption[i],
                     e.TabMouse.At(i).DrawnBounds()});
  }
  return items;
}

// Buttons in reading order, then the launchers in the order of their blocks, then the lower
// parts of split buttons: the order KeyTips are handed out in, so a split button leaves every
// other item the keys it had. Disabled items are not reached.
std::vector<KeyItem> ZelRibbon::Impl::ReadPanelItems() const {
  const RibbonElements& e = elements_;
  std::vector<KeyItem> buttons;
  for (int k : e.ButMouse.LoadedIndexes()) {
    const ui::LabelElement& hit = e.ButMouse(k);
    if (!ButtonShown(k) || !e.Button_Caption.IsLoaded(k) || !ButtonUsable(k)) continue;
    buttons.push_back({KeyItemKind::kButton, k, ButtonID(k), e.Button_Caption(k).Caption(),
                       hit.DrawnBounds(), ButtonBlock(k)});
  }
  // By the places the layout gave, so that a mirrored ribbon reads from the right.
  const ui::Surface& surface = GetSurface();
  std::stable_sort(buttons.begin(), buttons.end(), [&](const KeyItem& a, const KeyItem& b) {
    const float la = surface.Drawn(a.area).left, lb = surface.Drawn(b.area).left;
    return la != lb ? la < lb : a.area.top < b.area.top;
  });
  const size_t button_count = buttons.size();
  for (int k : e.Cat_Dlg.LoadedIndexes()) {
    if (!LauncherShown(k) || !e.Cat_Caption.IsLoaded(k) || !LauncherUsable(k)) continue;
    const ui::LabelElement& caption = e.Cat_Caption(k);
    buttons.push_back(
        {KeyItemKind::kLauncher, k, BlockID(k), caption.Caption(), e.Cat_Dlg.At(k).DrawnBounds()});
  }
  for (size_t i = 0; i < button_count; ++i) {
    if (!ButtonIsSplit(buttons[i].index)) continue;
    KeyItem part = buttons[i];
    part.kind = KeyItemKind::kDropDown;
    buttons.push_back(std::move(part));
  }
  FitItemsToCollapse(buttons);
  return buttons;
}

std::vector<KeyItem> ZelRibbon::Impl::ReadingOrder(std::vector<KeyItem> items) const {
  const RibbonElements& e = elements_;
  // The places the layout gave: the mirror of a mirrored item's drawn area.
  const ui::Surface& surface = GetSurface();
  auto block_left = [&](const KeyItem& item) {
    return e.CatMouse.IsLoaded(item.block) ? e.CatMouse(item.block).Left()
                                           : surface.Drawn(item.area).left;
  };
  // Block by block, left to right; in each its buttons, then its launcher.
  std::stable_sort(items.begin(), items.end(), [&](const KeyItem& a, const KeyItem& b) {
    const float la = block_left(a), lb = block_left(b);
    if (la != lb) return la < lb;
    if (a.kind != b.kind) return a.kind == KeyItemKind::kButton;
    return surface.Drawn(a.area).left < surface.Drawn(b.area).left;
  });
  return items;
}

const KeyLevels& ZelRibbon::Impl::Levels() const {
  KeyLevels& l = keyboard_.levels;
  const uint64_t revision = GetSurface().Revision();
  if (l.valid && l.revision == revision && l.tab_count == tables_.TabCount &&
      l.tips_version == keyboard_.tips_version && l.items_version == items_.version) {
    return l;
  }
  l.tabs = ReadTabItems();
  l.panel = ReadPanelItems();
  // The focus stops on a split button once; Down opens its lower part.
  l.reading.clear();
  for (const KeyItem& item : l.panel) {
    if (item.kind != KeyItemKind::kDropDown) l.reading.push_back(item);
  }
  l.reading = ReadingOrder(std::move(l.reading));
  if (l.tab_count != tables_.TabCount || l.tips_version != keyboard_.tips_version ||
      l.items_version != items_.version) {
    l.fell_back.clear();
  }
  const std::set<std::string> recorded = l.fell_back;
  l.tab_keys = AssignLevel(l.tabs, l.fell_back);
  l.panel_keys = AssignLevel(l.panel, l.fell_back);
  RecordFallenBack(recorded, l.fell_back);
  l.valid = true;
  l.revision = revision;
  l.tab_count = tables_.TabCount;
  l.tips_version = keyboard_.tips_version;
  l.items_version = items_.version;
  return l;
}

const std::vector<KeyItem>& ZelRibbon::Impl::LevelItems(bool panel) const {
  return panel ? Levels().panel : Levels().tabs;
}

const std::vector<std::string>& ZelRibbon::Impl::LevelKeyTips(bool panel) const {
  return panel ? Levels().panel_keys : Levels().tab_keys;
}

std::vector<std::string> ZelRibbon::Impl::AssignLevel(const std::vector<KeyItem>& items,
                                                      std::set<std::string>& fell_back) const {
  std::vector<KeyTipItem> requests;
  requests.reserve(items.size());
  const std::map<std::string, std::string, std::less<>> none;
  for (const KeyItem& item : items) {
    // The host's keys name a split button's upper part; its lower part takes a default.
    // A collapsed group takes its category's keys, as its launcher is out of reach.
    const bool category = item.kind == KeyItemKind::kLauncher || item.kind == KeyItemKind::kGroup;
    const auto& fixed = item.kind == KeyItemKind::kTab      ? keyboard_.tab_tips
                        : item.kind == KeyItemKind::kButton ? keyboard_.button_tips
                        : category                          ? keyboard_.cat_tips
                                                            : none;
    const auto it = fixed.find(item.id);
    requests.push_back({item.caption, it == fixed.end() ? std::string() : it->second});
  }
  std::vector<size_t> refused;
  std::vector<std::string> keys = AssignKeyTips(requests, &refused);
  for (size_t i : refused) {
    fell_back.insert("KeyTip '" + requests[i].fixed + "' of " +
                     std::string(KeyItemKindName(items[i].kind)) + " '" + items[i].id + "' (" +
                     std::to_string(items[i].index) + ") collides with another item's");
  }
  return keys;
}

// The host is told nothing (the keys were accepted when set), but a debug build or a test can
// read why an item shows a default.
void ZelRibbon::Impl::RecordFallenBack(const std::set<std::string>& before,
                                       const std::set<std::string>& now) const {
  for (const std::string& item : now) {
    if (before.count(item)) continue;
    try {
      throw Error(ui::kErrInvalidArgument, kRibbonSource,
                  "Invalid argument: " + item + "; a default KeyTip stands in");
    } catch (const Error&) {
      GetSurface().Errors().RecordSwallowed();
    }
  }
}

std::vector<ShownKeyTip> ZelRibbon::Impl::ShownKeyTips() const {
  if (keyboard_.mode != KeyboardMode::kKeyTips) return {};
  const std::vector<KeyItem>& items = LevelItems(keyboard_.in_panel);
  const std::vector<std::string>& keys = LevelKeyTips(keyboard_.in_panel);
  std::vector<ShownKeyTip> shown;
  for (size_t i = 0; i < items.size(); ++i) {
    // Once a first character is typed only the keys it begins stay.
    if (keys[i].empty() || keys[i].compare(0, keyboard_.typed.size(), keyboard_.typed) != 0) {
      continue;
    }
    shown.push_back({items[i].kind, items[i].id, items[i].index, keys[i]});
  }
  return shown;
}

std::optional<KeyItem> ZelRibbon::Impl::KeyboardFocus() const {
  if (keyboard_.mode == KeyboardMode::kNone || keyboard_.focus_index < 0) return std::nullopt;
  for (const KeyItem& item : LevelItems(keyboard_.focus_kind != KeyItemKind::kTab)) {
    if (item.kind == keyboard_.focus_kind && item.index == keyboard_.focus_index) return item;
  }
  return std::nullopt;
}

}  // namespace zel
