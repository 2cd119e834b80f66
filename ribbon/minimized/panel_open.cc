// Opening blocks of the panel in a popup (panel_popup.h) and closing it once a button or a
// launcher there was clicked.
#include <algorithm>
#include <memory>

#include "ribbon/minimized/panel_popup.h"
#include "ribbon/ribbon_control.h"

namespace zel {

// Across the blocks, from the panel's top to its bottom edge.
ui::Bounds ZelRibbon::Impl::PanelArea(const std::vector<int>& blocks) const {
  // The panel begins right below the tab strip. Popup and ribbon share these coordinates until
  // PanelPopup shifts them by the area's origin.
  const float top = kTabStripHeight;
  float left = 0;
  float right = Width();
  bool first = true;
  for (int k : blocks) {
    for (const ui::Element* e : {static_cast<const ui::Element*>(elements_.Cat_Left_off.Get(k)),
                                 static_cast<const ui::Element*>(elements_.Cat_Right_off.Get(k)),
                                 static_cast<const ui::Element*>(elements_.CatMouse.Get(k))}) {
      if (e == nullptr) continue;
      // The first loaded element replaces the full-width defaults and later ones only widen the
      // span: pieces at 100 to 900 and 950 to 1500 give left 100, right 1500, width 1400. With no
      // blocks, or none with a loaded piece, the area stays as wide as the control.
      left = first ? e->Left() : std::min(left, e->Left());
      right = first ? e->GetBounds().Right() : std::max(right, e->GetBounds().Right());
      first = false;
    }
  }
  // The height comes from PanelBottom, not from the control's own height, which is just the tab
  // strip while minimised.
  return {left, top, right - left, PanelBottom() - top};
}

void ZelRibbon::Impl::OpenBlocksPopup(ui::PopupKind kind, const std::string& owner,
                                      const std::vector<int>& blocks, const ui::Bounds& anchor) {
  const ui::Bounds area = PanelArea(blocks);
  OpenPanelPopup(kind, owner, area, anchor);
}

void ZelRibbon::Impl::OpenPanelPopup(ui::PopupKind kind, const std::string& owner,
                                     const ui::Bounds& area, const ui::Bounds& anchor) {
  // Whatever is open goes first, so ClosePanelPopups and OpenPanel can stop at the first
  // PanelPopup they meet.
  control_->Popups().CloseAll(ui::PopupClose::kOwner);
  // The popup keeps a reference to this surface and the callbacks below capture `this`, so the
  // ribbon has to outlive it.
  auto popup = std::make_unique<PanelPopup>(kind, owner, GetSurface(), area, BackColor());
  popup->on_key = [this](const ui::KeyArgs& k) {
    if (k.down) {
      KeyDown(k.key, k.modifiers);
    } else {
      KeyUp(k.key, k.modifiers);
    }
  };
  popup->on_left = [this] { ClearAllHover(); };
  // Asked anew on each call, so the list follows the panel as it is then, not as it was at
  // opening.
  popup->items = [this] { return PanelItems(); };
  popup->badges = [this] { return KeyboardMarks(); };
  popup->on_closed = [this](ui::PopupClose) {
    ClearAllHover();
    NotifyAccessible();
  };
  // Ownership passes on here, so every callback has to be set before this line.
  control_->Popups().Open(std::move(popup), anchor, area.width, area.height);
  NotifyAccessible();
}

void ZelRibbon::Impl::ClosePanelPopups() {
  for (const std::unique_ptr<ui::Popup>& p : control_->Popups().Open()) {
    if (dynamic_cast<const PanelPopup*>(p.get()) != nullptr) {
      // Returning at once also keeps the loop from going on over a list that Close may have
      // changed.
      control_->Popups().Close(p.get(), ui::PopupClose::kChosen);
      return;
    }
  }
}

const PanelPopup* ZelRibbon::Impl::OpenPanel() const {
  for (const std::unique_ptr<ui::Popup>& p : control_->Popups().Open()) {
    if (const auto* panel = dynamic_cast<const PanelPopup*>(p.get())) return panel;
  }
  return nullptr;
}

// While minimised the panel counts only as long as a PanelPopup is open, whether that shows the
// whole panel or a few blocks.
bool ZelRibbon::Impl::PanelInTree() const { return !minimized_ || OpenPanel() != nullptr; }

// In the order a reader goes: each block's buttons, then its launcher.
std::vector<ui::PopupItem> ZelRibbon::Impl::PanelItems() const {
  std::vector<ui::PopupItem> items;
  for (int k = 0; k <= elements_.CatMouse.UBound(); ++k) {
    if (!BlockShown(k)) continue;
    for (int j = 1; j <= elements_.ButMouse.UBound(); ++j) {
      if (!ButtonShown(j) || ButtonBlock(j) != k || elements_.ButMouse.Get(j) == nullptr) continue;
      // Rectangles are in the ribbon's own coordinates; PanelPopup::Items drops those outside its
      // area and shifts the rest.
      items.push_back({"button", ButtonID(j), elements_.Button_Caption(j).Caption(),
                       elements_.ButMouse(j).GetBounds()});
    }
    if (LauncherShown(k) && elements_.Cat_Dlg.Get(k) != nullptr) {
      items.push_back({"launcher", BlockID(k), elements_.Cat_Caption(k).Caption(),
                       elements_.Cat_Dlg(k).GetBounds()});
    }
  }
  return items;
}

}  // namespace zel
