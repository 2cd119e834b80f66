// The open menu in the accessibility tree: a menu named after its button, its items as menu
// items (checked, or unavailable when disabled) whose "click" chooses them.
#include "ribbon/menus/menu_popup.h"
#include "ribbon/ribbon_control.h"
#include "ui/render/renderer.h"

namespace zel {

// Node IDs are kMenuPrefix, the button's ID, "/" and the item's ID, the form DoMenuAction matches,
// so the two must change together. Popups that are not button menus are passed over.
void ZelRibbon::Impl::AddAccessibleMenus(ui::AccessibleNode& bar) const {
  for (const std::unique_ptr<ui::Popup>& p : control_->Popups().Open()) {
    const auto* menu = dynamic_cast<const MenuPopup*>(p.get());
    if (!menu) continue;
    ui::AccessibleNode node;
    node.role = ui::AccessibleRole::kMenu;
    node.id = std::string(kMenuPrefix) + menu->Owner();
    node.name = menu->Owner();
    const ui::PixelBox box = ui::ToPixelBox(menu->Rect());
    node.bounds = {box.x0, box.y0, box.Width(), box.Height()};
    node.states = ui::kStateEnabled | ui::kStateShowing | ui::kStateVisible;
    for (size_t i = 0; i < menu->MenuItems().size(); ++i) {
      const MenuItem& item = menu->MenuItems()[i];
      if (item.separator) continue;
      ui::AccessibleNode child;
      child.role = ui::AccessibleRole::kMenuItem;
      child.id = node.id + "/" + item.id;
      child.name = item.caption;
      const ui::Bounds row = menu->RowRect(static_cast<int>(i));
      // RowRect counts from the menu's own corner, so the menu's position is added before the
      // conversion to pixels.
      const ui::PixelBox r = ui::ToPixelBox(
          {menu->Rect().left + row.left, menu->Rect().top + row.top, row.width, row.height});
      child.bounds = {r.x0, r.y0, r.Width(), r.Height()};
      child.states = ui::kStateShowing | ui::kStateVisible | ui::kStateSelectable;
      if (item.enabled) child.states |= ui::kStateEnabled;
      if (item.checked) child.states |= ui::kStateChecked;
      if (static_cast<int>(i) == menu->Lit()) child.states |= ui::kStateSelected;
      // A disabled item stays in the tree, without the enabled state and with no action to offer.
      if (item.enabled) child.actions = {"click"};
      node.children.push_back(std::move(child));
    }
    bar.children.push_back(std::move(node));
  }
}

// Returns true once an item has been chosen. An unknown action, an ID no open menu holds and a
// disabled item all give false. Where two items share an ID, the earlier one decides.
bool ZelRibbon::Impl::DoMenuAction(std::string_view node_id, std::string_view action) {
  if (action != "click") return false;
  for (const std::unique_ptr<ui::Popup>& p : control_->Popups().Open()) {
    auto* menu = dynamic_cast<MenuPopup*>(p.get());
    if (!menu) continue;
    const std::string prefix = std::string(kMenuPrefix) + menu->Owner() + "/";
    if (!node_id.starts_with(prefix)) continue;
    const std::vector<MenuItem>& items = menu->MenuItems();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].separator || items[i].id != node_id.substr(prefix.size())) continue;
      // Choose would ignore a disabled item silently; testing here lets the caller hear of it.
      if (!menu->Usable(static_cast<int>(i))) return false;
      // Choosing runs the handler that closes this popup, so the popup list, `menu` and `items`
      // may no longer hold afterwards: return without touching them.
      menu->Choose(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

}  // namespace zel
