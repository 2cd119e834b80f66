#include "ui/window/tooltip_overlay.h"

namespace zel::ui {

bool TooltipOverlay::Changed() const {
  const PixelBox tip = tooltip_.Rect();
  return tip != drawn_ || (!tip.Empty() && tooltip_.Text() != drawn_text_);
}

PixelBox TooltipOverlay::Update(const Element* under, int64_t now_ms, int frame_width,
                                 int frame_height) {
  tooltip_.Update(under, now_ms, frame_width, frame_height);
  return Changed() ? drawn_ : PixelBox{};
}

void TooltipOverlay::Overlay(Framebuffer& frame, std::vector<PixelBox>& present) {
  const PixelBox tip = tooltip_.Rect();
  if (!tip.Empty()) {
    bool redraw = Changed();
    for (const PixelBox& r : present) redraw = redraw || r.Intersects(tip);
    if (redraw) {
      tooltip_.Draw(frame, tip);
      present.push_back(tip.Intersect(frame.Bounds()));
    }
  }
  drawn_ = tip;
  drawn_text_ = tooltip_.Visible() ? tooltip_.Text() : std::string();
}

}  // namespace zel::ui
