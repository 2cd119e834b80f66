// The minimised ribbon: the control folds to its tab strip, the host hears of the new height,
// and a click on a tab (or a double-click, where the host allows it) is read here.
#include <chrono>

#include "ribbon/ribbon_control.h"

namespace zel {
namespace {

// Two clicks on one tab closer than this make a double-click, as desktops count one.
constexpr auto kDoubleClickTime = std::chrono::milliseconds(500);

}  // namespace

float ZelRibbon::Impl::PanelBottom() const { return elements_.Barra2(0).Height() - 390; }

float ZelRibbon::Impl::RuleHeight() const { return minimized_ ? kTabStripHeight : PanelBottom(); }

void ZelRibbon::Impl::SetMinimized(bool minimized) {
  if (minimized == minimized_) return;
  minimized_ = minimized;
  ClosePanelPopups();
  const float before = Height();
  ApplyHeightRule();
  NotifyAccessible();
  if (Height() != before && owner_.SizeChanged) owner_.SizeChanged(Width(), Height());
}

void ZelRibbon::Impl::AfterTabClick(int index) {
  if (tab_double_click_minimizes_) {
    const auto now = std::chrono::steady_clock::now();
    const bool twice = last_tab_click_ == index && now - last_tab_click_at_ <= kDoubleClickTime;
    last_tab_click_ = twice ? -1 : index;
    last_tab_click_at_ = now;
    if (twice) {
      SetMinimized(!minimized_);
      return;
    }
  }
  if (minimized_ && index == items_.shown_tab) OpenMinimizedPanel(index);
}

void ZelRibbon::Impl::OpenMinimizedPanel(int tab) {
  std::vector<int> blocks;
  for (int k = 0; k <= elements_.CatMouse.UBound(); ++k) {
    if (BlockShown(k)) blocks.push_back(k);
  }
  ui::Bounds area = PanelArea(blocks);
  // The whole panel, its background to the control's right edge.
  area.left = 0;
  area.width = Width();
  OpenPanelPopup(ui::PopupKind::kPanel, tables_.TabID[static_cast<size_t>(tab)], area,
                 {0, 0, Width(), kTabStripHeight});
}

}  // namespace zel
