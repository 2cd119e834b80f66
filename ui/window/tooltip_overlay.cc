/*
 * Compares the tip with what was last drawn to decide what to restore and redraw. Update runs
 * before the scene renders and Overlay after it; both rely on the drawn_ fields, which only
 * Overlay sets.
 */
#include "ui/window/tooltip_overlay.h"

namespace zel::ui {

bool TooltipOverlay::Changed() const {
  const PixelBox tip = tooltip_.Extent();
  // Texts count only while a tip shows; two empty boxes are equal whatever text remains.
  return tip != drawn_ || (!tip.Empty() && (tooltip_.Text() != drawn_text_ ||
                                            tooltip_.Description() != drawn_description_));
}

PixelBox TooltipOverlay::Update(const Element* under, int64_t now_ms, int frame_width,
                                int frame_height, const TooltipAnchor& anchor,
                                const TooltipColors& colors) {
  tooltip_.Update(under, now_ms, frame_width, frame_height, anchor, colors);
  // The old box, not the new one: it is empty when a tip first appears.
  return Changed() ? drawn_ : PixelBox{};
}

void TooltipOverlay::Overlay(Framebuffer& frame, std::vector<PixelBox>& present) {
  const PixelBox tip = tooltip_.Extent();
  if (!tip.Empty()) {
    const bool fresh = Changed();
    bool redraw = fresh;
    for (const PixelBox& r : present) redraw = redraw || r.Intersects(tip);
    if (redraw) {
      // A new tip lies over the scene alone; a kept one is shaded again only where the scene
      // painted afresh under it.
      tooltip_.Draw(frame, fresh ? std::vector<PixelBox>{tip} : present);
      present.push_back(tip.Intersect(frame.Bounds()));
    }
  }
  // Recorded last, since Changed() above still needs the previous values.
  drawn_ = tip;
  drawn_text_ = tooltip_.Visible() ? tooltip_.Text() : std::string();
  drawn_description_ = tooltip_.Visible() ? tooltip_.Description() : std::string();
}

}  // namespace zel::ui
