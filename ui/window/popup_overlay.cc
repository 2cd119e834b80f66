/*
 * Paints the open popups into the frame in two steps, one on each side of the scene's render.
 * Update matches the open popups to shown_ by serial, keeps the renderers of those that stayed and
 * returns the areas the scene has to repaint. Overlay then goes through shown_ from the bottom up
 * and copies each popup that is fresh, repainted itself or had something painted under it. Both
 * rely on scale_, which Update sets.
 */
#include "ui/window/popup_overlay.h"

#include <algorithm>
#include <cmath>

#include "ui/core/popup.h"
#include "ui/core/user_control.h"
#include "ui/render/renderer.h"

namespace zel::ui {
namespace {

// How dark the shadow is next to the popup's edge, out of 255; it fades to nothing outwards.
constexpr int kShadowAlpha = 56;

// Scales each colour channel down, rounding towards zero, and keeps the top byte: at alpha 56 a
// channel of 200 becomes 200 * 199 / 255 = 156.
uint32_t Darken(uint32_t pixel, int alpha) {
  const auto channel = [&](int shift) {
    const uint32_t c = (pixel >> shift) & 0xFFu;
    return (c * static_cast<uint32_t>(255 - alpha) / 255u) << shift;
  };
  return (pixel & 0xFF000000u) | channel(0) | channel(8) | channel(16);
}

}  // namespace

PopupOverlay::PopupOverlay() = default;
PopupOverlay::~PopupOverlay() = default;

int PopupOverlay::ShadowWidth(double scale) {
  // Four pixels at 1x and six at 1.5x; the floor of one keeps a shadow at very small scales.
  return std::max(1, static_cast<int>(std::lround(4 * scale)));
}

// The box with its shadow, which reaches out to the right and below only. It measures at scale_,
// so its result depends on whether Update has stored the new scale yet.
PixelBox PopupOverlay::Outer(const Shown& shown) const {
  const PixelBox& b = shown.box;
  if (!shown.popup->Shadow()) return b;
  const int s = ShadowWidth(scale_);
  return {b.x0, b.y0, b.x1 + s, b.y1 + s};
}

std::vector<PixelBox> PopupOverlay::Update(const Form& form, double scale) {
  std::vector<PixelBox> back;
  const bool rescaled = scale != scale_;
  std::vector<Shown> now;
  for (const UserControl* c : form.Controls()) {
    for (const std::unique_ptr<Popup>& p : c->Popups().Open()) {
      Shown s;
      const auto old = std::find_if(shown_.begin(), shown_.end(),
                                    [&](const Shown& o) { return o.serial == p->Serial(); });
      // Moving leaves the old entry without a renderer, which is how the loop over shown_ below
      // tells those that stayed from those that went.
      if (old != shown_.end()) s = std::move(*old);
      s.popup = p.get();
      s.serial = p->Serial();
      const PixelBox box = ToPixelBox(p->Rect(), scale);
      if (!s.renderer) s.renderer = std::make_unique<Renderer>(p->GetForm());
      if (box != s.box || rescaled) {
        // s.box and scale_ still hold the last frame's values, so this is the area the popup
        // covered then. A fresh entry has not been drawn since it was placed and covers nothing
        // there.
        if (!s.fresh) back.push_back(Outer(s));
        s.fresh = true;
      }
      s.box = box;
      now.push_back(std::move(s));
    }
  }
  // What stayed was moved out; what is left went.
  for (const Shown& gone : shown_) {
    if (gone.renderer) back.push_back(Outer(gone));
  }
  scale_ = scale;
  shown_ = std::move(now);
  for (Shown& s : shown_) {
    s.renderer->SetScale(scale);
    // Has the scene repaint under the new place too, so the shadow falls on unshaded pixels.
    if (s.fresh) back.push_back(Outer(s));
  }
  return back;
}

void PopupOverlay::DrawShadow(Framebuffer& frame, const PixelBox& box, const PixelBox& clip) const {
  const int s = ShadowWidth(scale_);
  const PixelBox area =
      PixelBox{box.x0 + s, box.y0 + s, box.x1 + s, box.y1 + s}.Intersect(clip).Intersect(
          frame.Bounds());
  for (int y = area.y0; y < area.y1; ++y) {
    uint32_t* row = frame.Row(y);
    // Beside the popup only its right edge's strip is shadow; below it, the whole row.
    const int from = y < box.y1 ? std::max(area.x0, box.x1) : area.x0;
    for (int x = from; x < area.x1; ++x) {
      // Counts pixels outwards from the nearer edge, starting at 1. With s = 4 the alpha goes 44,
      // 33, 22, 11 from the popup outwards.
      const int beyond = std::max(x - box.x1 + 1, y - box.y1 + 1);
      row[x] = Darken(row[x], kShadowAlpha * (s + 1 - beyond) / (s + 1));
    }
  }
}

void PopupOverlay::Overlay(Framebuffer& frame, const std::vector<PixelBox>& scene,
                           std::vector<PixelBox>& present) {
  std::vector<PixelBox> drawn;  // by the popups below, which a popup above must cover again
  for (Shown& s : shown_) {
    // Rendered before the redraw test: the result says whether the popup itself changed, and
    // Frame() below has to be current.
    const std::vector<PixelBox>& own = s.renderer->Render();
    const PixelBox outer = Outer(s);
    bool redraw = s.fresh || !own.empty();
    for (const PixelBox& r : scene) redraw = redraw || r.Intersects(outer);
    for (const PixelBox& r : drawn) redraw = redraw || r.Intersects(outer);
    s.fresh = false;
    if (!redraw) continue;
    // Only where the scene was painted afresh, so a shadow never darkens itself.
    if (s.popup->Shadow()) {
      for (const PixelBox& r : scene) DrawShadow(frame, s.box, r);
    }
    const Framebuffer& body = s.renderer->Frame();
    const PixelBox clip = s.box.Intersect(frame.Bounds());
    for (int y = clip.y0; y < clip.y1; ++y) {
      const int by = y - s.box.y0;
      // Rounding may make the popup's frame smaller than its box; rows and columns it lacks are
      // left as the scene painted them.
      if (by >= body.Height()) break;
      const int x1 = std::min(clip.x1, s.box.x0 + body.Width());
      if (x1 > clip.x0) {
        std::copy(body.Row(by) + (clip.x0 - s.box.x0), body.Row(by) + (x1 - s.box.x0),
                  frame.Row(y) + clip.x0);
      }
    }
    const PixelBox touched = outer.Intersect(frame.Bounds());
    if (!touched.Empty()) {
      present.push_back(touched);
      drawn.push_back(touched);
    }
  }
}

}  // namespace zel::ui
