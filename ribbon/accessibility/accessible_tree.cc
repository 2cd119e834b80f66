// The ribbon as a screen reader sees it: a tool bar holding the page tabs, the selected tab
// holding the panel of its category blocks, each block its buttons and dialog launcher. Built
// from the elements as they stand, so it tells what is shown; actions run the routines the
// pointer runs. Its text is valid UTF-8 (a bad byte as U+FFFD), whatever the host gave, since
// the tree goes where nothing else is accepted: the accessibility bus, Qt, JSON.
#include <algorithm>
#include <optional>
#include <string>

#include "ribbon/ribbon_impl.h"
#include "ui/accessibility/accessible.h"
#include "ui/data/utf8.h"
#include "ui/render/renderer.h"
#include "ui/text/text.h"

namespace zel {
namespace {

using ui::AccessibleBounds;
using ui::AccessibleNode;
using ui::AccessibleRole;

constexpr uint32_t kShown = ui::kStateEnabled | ui::kStateShowing | ui::kStateVisible;
constexpr uint32_t kPressable = kShown | ui::kStateFocusable;
// Shown, but neither enabled nor reached by the keyboard.
constexpr uint32_t kDisabled = ui::kStateShowing | ui::kStateVisible;

const std::string kClick = "click";
const std::string kOpenMenu = "open menu";

// Stable ids: the host's own IDs, which survive every rebuild.
const std::string kTabPrefix = "tab/";
const std::string kButtonPrefix = "button/";
const std::string kLauncherPrefix = "launcher/";

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

AccessibleBounds Union(const AccessibleBounds& a, const AccessibleBounds& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width);
  const int y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

AccessibleNode Node(std::string id, AccessibleRole role, std::string name, uint32_t states) {
  AccessibleNode node;
  node.id = std::move(id);
  node.role = role;
  node.name = ui::SanitizeUtf8(name);
  node.states = states;
  return node;
}

// Where the keyboard's focus is, as the focused state of the node that stands for the item.
uint32_t FocusState(const std::optional<KeyItem>& focus, KeyItemKind kind, int index) {
  return focus && focus->kind == kind && focus->index == index ? uint32_t{ui::kStateFocused} : 0u;
}

}  // namespace

AccessibleBounds ZelRibbon::Impl::AccessibleBoundsOf(const ui::Element& e) const {
  const ui::PixelBox r = ui::ToPixelBox(e.DrawnBounds());
  const ui::PixelBox origin = ui::ToPixelBox({Left(), Top(), 0, 0});
  return {r.x0 + origin.x0, r.y0 + origin.y0, r.Width(), r.Height()};
}

ui::AccessibleNode ZelRibbon::Impl::AccessibleTree(std::string_view name) const {
  AccessibleNode bar = Node("ribbon", AccessibleRole::kToolBar, std::string(name), kShown);
  const ui::PixelBox box = ui::ToPixelBox({Left(), Top(), Width(), Height()});
  bar.bounds = {box.x0, box.y0, box.Width(), box.Height()};
  AccessibleNode tabs = Node("tabs", AccessibleRole::kPageTabList, "", kShown);
  const std::optional<KeyItem> focus = KeyboardFocus();
  for (int i = 0; i < tables_.TabCount && i <= elements_.TabMouse.UBound(); ++i) {
    const ui::LabelElement* hit = elements_.TabMouse.Get(i);
    if (hit == nullptr || !TabShown(i)) continue;
    const bool selected = tables_.TabID[i] == tables_.CurrentTab;
    AccessibleNode tab =
        Node(kTabPrefix + tables_.TabID[i], AccessibleRole::kPageTab,
             CleanLineBreaks(tables_.TabCaption[i]),
             kPressable | ui::kStateSelectable | (selected ? uint32_t{ui::kStateSelected} : 0u) |
                 FocusState(focus, KeyItemKind::kTab, i));
    tab.bounds = AccessibleBoundsOf(*hit);
    // A contextual tab says which group it belongs to, as its header shows.
    if (const ContextualGroup* group = GroupOfTab(i)) {
      tab.description = CleanLineBreaks(group->caption);
    }
    tab.actions = {"click"};
    if (selected && PanelInTree()) tab.children.push_back(AccessiblePanel());
    tabs.bounds = Union(tabs.bounds, tab.bounds);
    tabs.children.push_back(std::move(tab));
  }
  bar.children.push_back(std::move(tabs));
  AddAccessibleMenus(bar);
  return bar;
}

ui::AccessibleNode ZelRibbon::Impl::AccessiblePanel() const {
  AccessibleNode panel = Node("panel", AccessibleRole::kPanel, "", kShown);
  for (int k = 0; k <= elements_.CatMouse.UBound(); ++k) {
    const ui::LabelElement* hit = elements_.CatMouse.Get(k);
    const ui::LabelElement* caption = elements_.Cat_Caption.Get(k);
    if (hit == nullptr || caption == nullptr || !BlockShown(k)) continue;
    AccessibleNode block =
        Node("cat/" + BlockID(k), AccessibleRole::kGrouping, Trimmed(caption->Caption()), kShown);
    block.bounds = AccessibleBoundsOf(*hit);
    AddAccessibleButtons(k, block);
    AddAccessibleLauncher(k, block);
    // A collapsed block is its large button, holding what its popup shows.
    CollapseAccessibleBlock(k, block);
    panel.bounds = Union(panel.bounds, block.bounds);
    panel.children.push_back(std::move(block));
  }
  return panel;
}

void ZelRibbon::Impl::AddAccessibleLauncher(int k, ui::AccessibleNode& block) const {
  const ui::ImageElement* launcher = elements_.Cat_Dlg.Get(k);
  if (launcher == nullptr || !LauncherShown(k)) return;
  const bool usable = LauncherUsable(k);
  AccessibleNode dlg = Node(
      kLauncherPrefix + BlockID(k), AccessibleRole::kPushButton, block.name + " options",
      usable ? kPressable | FocusState(KeyboardFocus(), KeyItemKind::kLauncher, k) : kDisabled);
  dlg.bounds = AccessibleBoundsOf(*launcher);
  if (usable) dlg.actions = {kClick};
  block.children.push_back(std::move(dlg));
}

// Button 0 is the template; the others are the buttons built in some block.
void ZelRibbon::Impl::AddAccessibleButtons(int block, ui::AccessibleNode& group) const {
  const ui::Element* pressed = GetSurface().Captured();
  const std::optional<KeyItem> focus = KeyboardFocus();
  for (int j = 1; j <= elements_.ButMouse.UBound(); ++j) {
    const ui::LabelElement* hit = elements_.ButMouse.Get(j);
    const ui::ImageElement* centre = elements_.Button_center.Get(j);
    const ui::LabelElement* caption = elements_.Button_Caption.Get(j);
    if (hit == nullptr || centre == nullptr || caption == nullptr || !ButtonShown(j) ||
        ButtonBlock(j) != block) {
      continue;
    }
    const ui::ImageElement* mark = elements_.Glip_off.Get(j);
    const bool usable = ButtonUsable(j);
    const int entry = ButtonEntry(j);
    const uint32_t states =
        (usable ? kPressable : kDisabled) | (hit == pressed ? uint32_t{ui::kStatePressed} : 0u) |
        (mark != nullptr && MarkShown(j) ? uint32_t{ui::kStateHasPopup} : 0u) |
        (entry != ItemMap::kNone && tables_.ButChecked[entry] ? uint32_t{ui::kStateChecked} : 0u) |
        FocusState(focus, KeyItemKind::kButton, j);
    AccessibleNode button = Node(kButtonPrefix + ButtonID(j), AccessibleRole::kPushButton,
                                 CleanLineBreaks(caption->Caption()), states);
    // A rich tooltip's description says more than its title, which the name mostly repeats.
    button.description = ui::SanitizeUtf8(
        hit->ToolTipDescription().empty() ? hit->ToolTipText() : hit->ToolTipDescription());
    button.bounds = AccessibleBoundsOf(*hit);
    if (usable) button.actions = {kClick};
    if (usable && ButtonIsSplit(j)) button.actions.push_back(kOpenMenu);
    group.children.push_back(std::move(button));
  }
}

bool ZelRibbon::Impl::DoAccessibleAction(std::string_view node_id, std::string_view action) {
  if (action != kClick && action != kOpenMenu) return false;
  if (node_id.starts_with(kMenuPrefix)) return DoMenuAction(node_id, action);
  if (node_id.starts_with(kCollapsedPrefix)) return DoCollapsedAction(node_id, action);
  const bool open_menu = action == kOpenMenu;
  const auto id_after = [&](const std::string& prefix) -> std::optional<std::string> {
    if (!node_id.starts_with(prefix)) return std::nullopt;
    return std::string(node_id.substr(prefix.size()));
  };
  if (open_menu && !node_id.starts_with(kButtonPrefix)) return false;
  if (const auto tab = id_after(kTabPrefix)) {
    for (int i = 0; i < tables_.TabCount && i <= elements_.TabMouse.UBound(); ++i) {
      const ui::LabelElement* hit = elements_.TabMouse.Get(i);
      if (tables_.TabID[i] != *tab || hit == nullptr || !TabShown(i)) continue;
      TabMouse_Click(i);
      return true;
    }
  } else if (const auto button = id_after(kButtonPrefix)) {
    for (int j = 1; j <= elements_.ButMouse.UBound(); ++j) {
      const ui::LabelElement* hit = elements_.ButMouse.Get(j);
      if (hit == nullptr || !ButtonShown(j) || ButtonID(j) != *button) continue;
      if (!ButtonUsable(j) || (open_menu && !ButtonIsSplit(j))) return false;
      ClickButton(j, open_menu);
      return true;
    }
  } else if (const auto category = id_after(kLauncherPrefix)) {
    for (int k = 0; k <= elements_.Cat_Dlg.UBound(); ++k) {
      const ui::ImageElement* launcher = elements_.Cat_Dlg.Get(k);
      const ui::LabelElement* caption = elements_.Cat_Caption.Get(k);
      if (launcher == nullptr || caption == nullptr || !LauncherShown(k) ||
          BlockID(k) != *category) {
        continue;
      }
      if (!LauncherUsable(k)) return false;
      CatDlgOver_Click(k);
      return true;
    }
  }
  return false;
}

}  // namespace zel
