// Drop-down menus hung on buttons: kept by button ID across builds, opened under the button as
// a popup of the ribbon's control once ButtonDropDown has been raised, and MenuItemClick
// raised for the item chosen, after the menu closed.
#include <memory>

#include "ribbon/build/attempt.h"
#include "ribbon/menus/menu_popup.h"
#include "ribbon/ribbon_control.h"
#include "ui/core/popup.h"

namespace zel {

void ZelRibbon::Impl::SetButtonMenu(std::string_view id, std::vector<MenuItem> items) {
  ButtonEntries(id);  // error 9 for an ID no entry holds
  CloseMenus();
  if (items.empty()) {
    const auto it = menus_.find(id);
    if (it != menus_.end()) menus_.erase(it);
    return;
  }
  menus_[std::string(id)] = std::move(items);
}

std::vector<MenuItem> ZelRibbon::Impl::ButtonMenu(std::string_view id) const {
  ButtonEntries(id);
  const auto it = menus_.find(id);
  return it == menus_.end() ? std::vector<MenuItem>{} : it->second;
}

bool ZelRibbon::Impl::ClickOpensMenu(int k) const {
  const int entry = ButtonEntry(k);
  if (entry == ItemMap::kNone || !tables_.ButMore[entry] || tables_.ButSplit[entry]) return false;
  return menus_.find(ButtonID(k)) != menus_.end();
}

void ZelRibbon::Impl::DropDown(int k) {
  // Copies: the host's handler may rebuild the panel and unload these elements.
  const std::string id = ButtonID(k);
  const ui::Bounds anchor = elements_.ButMouse(k).DrawnBounds();
  RaiseDropDown(k);
  OpenMenu(id, anchor);
}

void ZelRibbon::Impl::OpenMenu(const std::string& button, const ui::Bounds& anchor) {
  const auto it = menus_.find(button);
  if (it == menus_.end()) return;
  CloseMenus();
  auto menu = std::make_unique<MenuPopup>(button, it->second, CurrentMenuLook(), anchor.width,
                                          activating_by_keys_);
  MenuPopup* opened = menu.get();
  menu->on_choose = [this, button, opened](const MenuItem& item) {
    control_->Popups().Close(opened, ui::PopupClose::kChosen);
    if (owner_.MenuItemClick) owner_.MenuItemClick(button, item.id, item.caption);
  };
  menu->on_closed = [this] { NotifyAccessible(); };
  const float width = menu->MenuWidth();
  const float height = menu->MenuHeight();
  control_->Popups().Open(std::move(menu), MenuAnchor(anchor, width), width, height);
  NotifyAccessible();
}

void ZelRibbon::Impl::CloseMenus() { control_->Popups().CloseAll(ui::PopupClose::kOwner); }

}  // namespace zel
