#include "ui/pixels/painter.h"

#include "ui/model/picture.h"
#include "ui/pixels/glyph_run.h"

namespace zel::ui {

Painter::Painter(Framebuffer& frame) : frame_(frame) { Reset(); }

void Painter::Save() { saved_.push_back(state_); }

void Painter::Restore() {
  if (saved_.empty()) return;  // unbalanced: keep drawing with what is current
  state_ = saved_.back();
  saved_.pop_back();
}

void Painter::Translate(int dx, int dy) {
  state_.origin_x += dx;
  state_.origin_y += dy;
}

// The clip is stored in frame pixels, so a later Translate does not move it. A rectangle wholly
// outside it leaves an empty clip, which stays empty until a Restore or Reset.
void Painter::ClipTo(const PixelRect& rect) { state_.clip = state_.clip.Intersect(ToFrame(rect)); }

// Also drops the saved states, so what was saved earlier can no longer be restored. The scale and
// the caches stay.
void Painter::Reset() {
  state_ = State{0, 0, frame_.Bounds()};
  saved_.clear();
}

PixelRect Painter::Clip() const {
  const PixelRect& c = state_.clip;
  return {c.x0 - state_.origin_x, c.y0 - state_.origin_y, c.x1 - state_.origin_x,
          c.y1 - state_.origin_y};
}

void Painter::Fill(const PixelRect& rect, uint32_t pixel) {
  frame_.Fill(ToFrame(rect).Intersect(state_.clip), pixel);
}

void Painter::DrawPicture(const Picture& picture, int x, int y) {
  frame_.DrawPicture(picture, x + state_.origin_x, y + state_.origin_y, state_.clip);
}

void Painter::DrawPictureScaled(const Picture& picture, const PixelRect& dest) {
  frame_.DrawPictureScaled(picture, ToFrame(dest), state_.clip, columns_);
}

// The pen advances in 1/64 pixel as the measurer's widths do, and each glyph lands on the
// whole pixel nearest its pen position, so drawn text is exactly as wide as measured text.
void Painter::DrawTextLine(const ShapedLine& line, int x, int baseline, uint32_t ink) {
  DrawShapedLine(frame_, line, x + state_.origin_x, baseline + state_.origin_y, ink, state_.clip);
}

}  // namespace zel::ui
