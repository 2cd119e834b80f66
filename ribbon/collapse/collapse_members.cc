// Turning collapsing on and off, the groups' own pictures, and a collapsed group's popup.
#include <memory>
#include <vector>

#include "ribbon/build/attempt.h"
#include "ribbon/collapse/collapse_state.h"
#include "ribbon/collapse/group_popup.h"
#include "ribbon/ribbon_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

// The index `p` these handlers receive is a position in `collapsed`, not a block index:
// CollapseToFit loads the families by position, and HoverCollapsed and OpenGroup both expect that.
void ConnectCollapsedButtons(ZelRibbon::Impl& ribbon, CollapsedButtons& c) {
  c.hit.Handlers().mouse_move = [&ribbon](int p, const ui::MouseArgs&) {
    ribbon.HoverTab(-1);
    ribbon.HoverCat(-1);
    ribbon.HoverButton(-1);
    ribbon.HoverCollapsed(p);
  };
  c.hit.Handlers().click = [&ribbon](int p) { ribbon.OpenGroup(p); };
  // The frame round the button is the block's, as the panel's background is.
  for (ui::ImageFamily* piece : {&c.left, &c.center, &c.right}) {
    piece->Handlers().mouse_move = [&ribbon](int, const ui::MouseArgs&) { ribbon.ClearAllHover(); };
  }
}

}  // namespace

void ZelRibbon::Impl::SetCollapseGroupsToFit(bool on) {
  if (!collapse_) {
    if (!on) return;
    collapse_ = std::make_unique<CollapseState>();
  }
  // The families are made once and kept when collapsing is turned off. They must exist before
  // CollapseToFit runs, which dereferences `buttons` as soon as a block has to give way.
  if (on && !collapse_->buttons) {
    collapse_->buttons = std::make_unique<CollapsedButtons>(GetSurface());
    ConnectCollapsedButtons(*this, *collapse_->buttons);
  }
  // Set before CollapseToFit, which puts the collapsed blocks back first and stops there when `on`
  // is false; that is how turning off restores the panel.
  collapse_->on = on;
  CollapseToFit();
  NotifyAccessible();
}

bool ZelRibbon::Impl::CollapseGroupsToFit() const { return collapse_ && collapse_->on; }

// Stores the picture for the next CollapseToFit, which prefers it to the icon of the block's first
// button. A second call for the same ID replaces the first picture.
void ZelRibbon::Impl::SetCatPicture(std::string_view id, ui::PicturePtr picture) {
  CategoryEntries(id);  // error 9 for an ID no entry holds
  if (picture == nullptr) {
    throw Error(ui::kErrInvalidArgument, kRibbonSource,
                "Invalid procedure call: no picture given for category '" + std::string(id) + "'");
  }
  // State made here has `on` false and no `buttons`, so a non-null `collapse_` alone does not mean
  // that blocks can collapse.
  if (!collapse_) collapse_ = std::make_unique<CollapseState>();
  collapse_->pictures[std::string(id)] = std::move(picture);
}

void ZelRibbon::Impl::OpenGroup(int position) {
  if (!collapse_ || position < 0 || position >= static_cast<int>(collapse_->collapsed.size())) {
    return;
  }
  CloseMenus();
  const CollapsedBlock block = collapse_->collapsed[position];
  const RibbonElements& e = elements_;
  const int j = block.block;
  std::vector<int> buttons;
  for (int k = 0; k <= e.ButMouse.UBound(); ++k) {
    if (ButtonBlock(k) == j) buttons.push_back(k);
  }
  const float left = e.Cat_Left_off(j).Left();
  // The block is parked, so this top includes kParkedDrop, while the background was never moved
  // and needs the drop added. With a top of 360 before parking, area.top is 16744: the popup
  // shifts elements by kMargin - 16744 and the background by kMargin - 16744 + 16384, which is
  // kMargin - 360.
  const ui::Bounds area{left, e.Cat_Left_off(j).Top(),
                        e.Cat_Right_off(j).Left() + e.Cat_Right_off(j).Width() - left,
                        e.Cat_Left_off(j).Height()};
  auto popup = std::make_unique<GroupPopup>(block.category, elements_, j, std::move(buttons), area,
                                            kParkedDrop, BackColor());
  GroupPopup* opened = popup.get();
  popup->on_chosen = [this, opened] { control_->Popups().Close(opened, ui::PopupClose::kChosen); };
  popup->on_left = [this] { ClearAllHover(); };
  // Resetting `keys_in` and the levels makes the next key items cover the whole panel again
  // instead of this group alone.
  popup->on_closed = [this] {
    if (collapse_) collapse_->keys_in = -1;
    keyboard_.levels.valid = false;
    NotifyAccessible();
  };
  // The keys go to the topmost popup; the ribbon's keyboard access answers them there.
  popup->GetSurface().SetKeyHandler([this](const ui::KeyArgs& k) {
    if (k.down) {
      KeyDown(k.key, k.modifiers);
    } else {
      KeyUp(k.key, k.modifiers);
    }
  });
  // Measured before the call to Open, whose argument moves `popup` away.
  const float width = popup->PopupWidth();
  const float height = popup->PopupHeight();
  const ui::Bounds anchor = collapse_->buttons->hit(position).GetBounds();
  control_->Popups().Open(std::move(popup), anchor, width, height);
  NotifyAccessible();
}

// Closes at most one group, returning at once because Close may change the list being walked.
// ExpandCollapsed calls this before moving blocks back, since an open popup's offsets are fixed
// for their parked places.
void ZelRibbon::Impl::CloseGroups() {
  for (const std::unique_ptr<ui::Popup>& p : control_->Popups().Open()) {
    if (p->Kind() == ui::PopupKind::kGroup) {
      control_->Popups().Close(p.get(), ui::PopupClose::kOwner);
      return;
    }
  }
}

}  // namespace zel
