// A collapsed group in the accessibility tree: a push button with a popup, whose children are
// the block's buttons and launcher; they show where the popup shows them while it is open,
// and are neither showing nor visible while it is closed.
#include <cmath>
#include <optional>
#include <string>

#include "ribbon/collapse/collapse_state.h"
#include "ribbon/collapse/group_popup.h"
#include "ribbon/ribbon_control.h"
#include "ui/render/renderer.h"

namespace zel {
namespace {

constexpr uint32_t kPressable =
    ui::kStateEnabled | ui::kStateShowing | ui::kStateVisible | ui::kStateFocusable;

const GroupPopup* OpenGroupOf(const ui::UserControl& control, const std::string& category) {
  for (const std::unique_ptr<ui::Popup>& p : control.Popups().Open()) {
    if (p->Kind() == ui::PopupKind::kGroup && p->Owner() == category) {
      return static_cast<const GroupPopup*>(p.get());
    }
  }
  return nullptr;
}

}  // namespace

void ZelRibbon::Impl::CollapseAccessibleBlock(int k, ui::AccessibleNode& block) const {
  if (!collapse_ || !collapse_->buttons) return;
  const auto& collapsed = collapse_->collapsed;
  for (size_t p = 0; p < collapsed.size(); ++p) {
    if (collapsed[p].block != k) continue;
    ui::AccessibleNode group;
    group.id = std::string(kCollapsedPrefix) + collapsed[p].category;
    group.role = ui::AccessibleRole::kPushButton;
    group.name = block.name;
    group.states = kPressable | ui::kStateHasPopup;
    group.bounds = AccessibleBoundsOf(collapse_->buttons->hit(static_cast<int>(p)));
    group.actions = {"click"};
    const GroupPopup* open = OpenGroupOf(*control_, collapsed[p].category);
    // From where the block's elements lie to where the popup shows them, in pixels.
    const int dx = open ? static_cast<int>(std::lround(
                              (open->Rect().left - open->RibbonX(0) - Left()) / ui::kTwipsPerPixel))
                        : 0;
    const int dy = open ? static_cast<int>(std::lround(
                              (open->Rect().top - open->RibbonY(0) - Top()) / ui::kTwipsPerPixel))
                        : 0;
    for (ui::AccessibleNode& child : block.children) {
      if (open) {
        child.bounds.x += dx;
        child.bounds.y += dy;
      } else {
        child.states &= ~(ui::kStateShowing | ui::kStateVisible);
        child.bounds = {};
      }
    }
    group.children = std::move(block.children);
    block = std::move(group);
    return;
  }
}

bool ZelRibbon::Impl::DoCollapsedAction(std::string_view node_id, std::string_view action) {
  if (action != "click" || !collapse_) return false;
  const std::string_view category = node_id.substr(kCollapsedPrefix.size());
  for (size_t p = 0; p < collapse_->collapsed.size(); ++p) {
    if (collapse_->collapsed[p].category != category) continue;
    OpenGroup(static_cast<int>(p));
    return true;
  }
  return false;
}

}  // namespace zel
