// What keyboard access shows over the ribbon: a badge per KeyTip in KeyTip mode, a ring
// around the focused item in focus mode. Drawn by the window over the elements, so nothing
// of the ribbon's own look changes.
#include <algorithm>

#include "ribbon/keyboard/keytip_place.h"
#include "ribbon/ribbon_impl.h"
#include "ui/render/caption_ink.h"
#include "ui/render/system_colors.h"
#include "ui/window/mark_overlay.h"

namespace zel {
namespace {

// Neutral in every theme: light letters on a dark box, whose light border keeps it apart
// from a dark tab strip too; the reverse in the dark scheme, where everything around is dark.
constexpr ui::Color kBadgeInk = 0xFFFFFF;
constexpr ui::Color kBadgePaper = 0x3A3A3A;
constexpr ui::Color kDarkBadgeInk = 0x1E1E1E;
constexpr ui::Color kDarkBadgePaper = 0xEBEBEB;

// A pixel of room around ink, so a badge placed at 1x stays clear of it at any scale.
ui::Bounds Around(const ui::PixelBox& ink) {
  constexpr float kPx = ui::kTwipsPerPixel;
  return {static_cast<float>(ink.x0 - 1) * kPx, static_cast<float>(ink.y0 - 1) * kPx,
          static_cast<float>(ink.Width() + 2) * kPx, static_cast<float>(ink.Height() + 2) * kPx};
}

void AddCaptionInk(const ui::LabelFamily& captions, std::vector<ui::Bounds>& out) {
  for (int k : captions.LoadedIndexes()) {
    const ui::LabelElement& label = captions(k);
    if (!label.Visible()) continue;
    const ui::PixelBox ink = ui::CaptionInk(label, 1);
    if (!ink.Empty()) out.push_back(Around(ink));
  }
}

void AddShownImages(const ui::ImageFamily& images, std::vector<ui::Bounds>& out) {
  for (int k : images.LoadedIndexes()) {
    if (images(k).Visible()) out.push_back(images(k).DrawnBounds());
  }
}

// The caption colour of what the ring goes round, which its theme keeps legible there: a
// tab's own (the selected one differs), the category captions' on the caption band, the
// theme's button caption on the panel (a disabled button's caption is greyed).
ui::Color RingInk(const RibbonElements& e, const KeyItem& item) {
  switch (item.kind) {
    case KeyItemKind::kTab:
      return e.Tab_caption.IsLoaded(item.index) ? e.Tab_caption(item.index).ForeColor()
                                                : e.Tab_caption(0).ForeColor();
    case KeyItemKind::kLauncher:
      return e.Cat_Caption(0).ForeColor();
    case KeyItemKind::kButton:
    case KeyItemKind::kDropDown:
    case KeyItemKind::kGroup:
      break;
  }
  return e.Button_Caption(0).ForeColor();
}

// The ring's inner gap, black inside a light ring and white inside a dark one, parts it from
// a frame's border and from a checked button's tint.
ui::Color Opposite(ui::Color ink) {
  const uint32_t p = ui::ResolveColor(ink);
  const int lightness =
      (299 * (p & 0xFF) + 587 * ((p >> 8) & 0xFF) + 114 * ((p >> 16) & 0xFF)) / 1000;
  return lightness > 127 ? 0x000000 : 0xFFFFFF;
}

}  // namespace

ui::OverlayMarks ZelRibbon::Impl::Overlay() const {
  // Minimised, the panel's KeyTips are drawn in the popup that shows the panel.
  if (minimized_ && keyboard_.mode == KeyboardMode::kKeyTips && keyboard_.in_panel) return {};
  return KeyboardMarks();
}

ui::OverlayMarks ZelRibbon::Impl::KeyboardMarks() const {
  if (keyboard_.mode == KeyboardMode::kNone) return {};
  ui::OverlayMarks marks;
  if (keyboard_.mode == KeyboardMode::kFocus) {
    if (const std::optional<KeyItem> focus = KeyboardFocus()) {
      const ui::Color ink = RingInk(elements_, *focus);
      marks.push_back({ui::OverlayKind::kRing, focus->area, "", ink, Opposite(ink)});
    }
    return marks;
  }
  PlacedBadges& placed = keyboard_.badges;
  const uint64_t revision = GetSurface().Revision();
  if (placed.valid && placed.revision == revision && placed.items_version == items_.version &&
      placed.tips_version == keyboard_.tips_version && placed.tab_count == tables_.TabCount &&
      placed.in_panel == keyboard_.in_panel && placed.typed == keyboard_.typed) {
    return placed.marks;
  }
  // Every caption and drop-down mark keeps its ink, and no badge covers another.
  std::vector<ui::Bounds> taken;
  AddCaptionInk(elements_.Tab_caption, taken);
  AddCaptionInk(elements_.Button_Caption, taken);
  AddCaptionInk(elements_.Cat_Caption, taken);
  AddShownImages(elements_.Glip_off, taken);
  const float bottom = minimized_ && keyboard_.in_panel
                           ? std::max(PanelBottom(), GetSurface().Height())
                           : GetSurface().Height();
  const ui::Bounds within{0, 0, GetSurface().Width(), bottom};
  const std::vector<KeyItem>& items = LevelItems(keyboard_.in_panel);
  const std::vector<std::string>& keys = LevelKeyTips(keyboard_.in_panel);
  const bool dark = color_scheme_ == ColorScheme::kDark;
  for (size_t i = 0; i < items.size(); ++i) {
    if (keys[i].empty() || !keys[i].starts_with(keyboard_.typed)) continue;
    const ui::Bounds badge =
        PlaceBadge(items[i].area, ui::MarkOverlay::BadgeSize(keys[i]), taken, within);
    taken.push_back(badge);
    marks.push_back({ui::OverlayKind::kBadge, badge, keys[i], dark ? kDarkBadgeInk : kBadgeInk,
                     dark ? kDarkBadgePaper : kBadgePaper});
  }
  placed = {true,
            revision,
            items_.version,
            keyboard_.tips_version,
            tables_.TabCount,
            keyboard_.in_panel,
            keyboard_.typed,
            marks};
  return marks;
}

}  // namespace zel
