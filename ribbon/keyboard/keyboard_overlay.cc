// What keyboard access shows over the ribbon: a badge per KeyTip in KeyTip mode, a ring
// around the focused item in focus mode. Drawn by the window over the elements, so nothing
// of the ribbon's own look changes.
#include "ribbon/ribbon_impl.h"

namespace zel {
namespace {

// The system's tooltip colours: a badge reads as the small help box it is.
constexpr ui::Color kInfoText = 0x80000017u;
constexpr ui::Color kInfoBackground = 0x80000018u;

// Badges sit on the bottom edge of a tab, clear of its caption; low on a button, over the
// foot of its caption; on a launcher itself. A split button's two sit one above the other:
// the upper part's over its caption, the lower part's on the button's bottom edge.
ui::Bounds BadgeArea(const KeyItem& item, bool split) {
  const ui::Bounds& a = item.area;
  if (item.kind == KeyItemKind::kLauncher) return a;
  if (item.kind == KeyItemKind::kTab || item.kind == KeyItemKind::kDropDown) {
    return {a.left, a.Bottom(), a.width, 0};
  }
  if (split) return {a.left, a.Bottom() - a.height * 3 / 8, a.width, 0};
  return {a.left, a.Bottom() - a.height / 8, a.width, 0};
}

}  // namespace

ui::OverlayMarks ZelRibbon::Impl::Overlay() const {
  if (keyboard_.mode == KeyboardMode::kNone) return {};
  ui::OverlayMarks marks;
  if (keyboard_.mode == KeyboardMode::kFocus) {
    if (const std::optional<KeyItem> focus = KeyboardFocus()) {
      // In the theme's caption colour over the control's own, unlike any hover skin.
      marks.push_back({ui::OverlayKind::kRing, focus->area, "",
                       elements_.Button_Caption(0).ForeColor(), BackColor()});
    }
    return marks;
  }
  const std::vector<KeyItem>& items = LevelItems(keyboard_.in_panel);
  const std::vector<std::string>& keys = LevelKeyTips(keyboard_.in_panel);
  for (size_t i = 0; i < items.size(); ++i) {
    if (keys[i].empty() || !keys[i].starts_with(keyboard_.typed)) continue;
    marks.push_back({ui::OverlayKind::kBadge,
                     BadgeArea(items[i], items[i].kind == KeyItemKind::kButton &&
                                             ButtonIsSplit(items[i].index)),
                     keys[i], kInfoText, kInfoBackground});
  }
  return marks;
}

}  // namespace zel
