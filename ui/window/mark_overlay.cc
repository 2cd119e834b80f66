#include "ui/window/mark_overlay.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/core/user_control.h"
#include "ui/render/painter.h"
#include "ui/render/renderer.h"
#include "ui/render/system_colors.h"
#include "ui/text/font_face.h"
#include "ui/text/text_shaper.h"

namespace zel::ui {
namespace {

std::shared_ptr<const ShapedText> ShapedOr(const Font& font, const std::string& text) {
  try {
    return ShapeText(font, text);
  } catch (const std::exception&) {
    return nullptr;  // the badge still shows, empty, rather than failing the repaint
  }
}

// Lines are whole pixels thick at every scale, so a ring never blurs across a pixel edge.
int LineAt(double scale) { return std::max(1, static_cast<int>(std::lround(scale))); }

// A frame `t` pixels thick along the inside of `r`.
void Outline(Painter& painter, const PixelBox& r, int t, uint32_t pixel) {
  painter.Fill({r.x0, r.y0, r.x1, r.y0 + t}, pixel);
  painter.Fill({r.x0, r.y1 - t, r.x1, r.y1}, pixel);
  painter.Fill({r.x0, r.y0, r.x0 + t, r.y1}, pixel);
  painter.Fill({r.x1 - t, r.y0, r.x1, r.y1}, pixel);
}

PixelBox Inset(const PixelBox& r, int by) { return {r.x0 + by, r.y0 + by, r.x1 - by, r.y1 - by}; }

// A ring is two lines of ink and one of paper inside them, the gap that parts it from what it
// goes round.
constexpr int kRingInk = 2;
constexpr int kRingLines = kRingInk + 1;

// Only the lines of a ring change the frame: the scene inside it stays as it is.
void AddRingEdges(const PixelBox& r, int line, std::vector<PixelBox>& out) {
  const int t = kRingLines * line;
  out.push_back({r.x0, r.y0, r.x1, r.y0 + t});
  out.push_back({r.x0, r.y1 - t, r.x1, r.y1});
  out.push_back({r.x0, r.y0, r.x0 + t, r.y1});
  out.push_back({r.x1 - t, r.y0, r.x1, r.y1});
}

// What a placed mark covers of the frame.
void AddCovered(const MarkOverlay::Placed& p, std::vector<PixelBox>& out) {
  if (p.mark.kind == OverlayKind::kRing) {
    AddRingEdges(p.rect, p.line, out);
  } else {
    out.push_back(p.rect);
  }
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {  // t of b over a, opaque
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// How much of the pixel (x, y) of a corner square, (0, 0) at the corner, a quarter circle of
// `radius` centred at (radius, radius) covers; whole beyond the square.
double Cover(int x, int y, double radius) {
  const double d = std::hypot(radius - (x + 0.5), radius - (y + 0.5));
  if (x + 0.5 >= radius || y + 0.5 >= radius) return 1;
  return std::clamp(radius - d + 0.5, 0.0, 1.0);
}

// The badge's four corners rounded, their edge blended into the scene under them: the ink
// line follows the curve, the paper inside it.
class RoundedCorners {
 public:
  RoundedCorners(const Framebuffer& frame, const PixelBox& badge, int line)
      : badge_(badge), line_(line), radius_(2 * line) {
    for (int c = 0; c < 4; ++c) {
      for (int j = 0; j < radius_; ++j) {
        for (int i = 0; i < radius_; ++i) {
          const auto [x, y] = At(c, i, j);
          scene_.push_back(frame.Bounds().Contains(x, y) ? frame.At(x, y) : 0);
        }
      }
    }
  }

  void Apply(Framebuffer& frame, uint32_t ink, uint32_t paper) const {
    size_t k = 0;
    for (int c = 0; c < 4; ++c) {
      for (int j = 0; j < radius_; ++j) {
        for (int i = 0; i < radius_; ++i, ++k) {
          const auto [x, y] = At(c, i, j);
          if (!frame.Bounds().Contains(x, y)) continue;
          const double outer = Cover(i, j, radius_);
          const double inner = Cover(i - line_, j - line_, radius_ - line_);
          const bool in_square = i >= line_ && j >= line_;
          const uint32_t inside = Mix(ink, paper, in_square ? inner : 0);
          frame.Row(y)[x] = Mix(scene_[k], inside, outer);
        }
      }
    }
  }

 private:
  // Pixel (i, j) of corner c, counted from the badge's corner inwards.
  std::pair<int, int> At(int c, int i, int j) const {
    const int x = c % 2 == 0 ? badge_.x0 + i : badge_.x1 - 1 - i;
    const int y = c < 2 ? badge_.y0 + j : badge_.y1 - 1 - j;
    return {x, y};
  }

  PixelBox badge_;
  int line_;
  int radius_;
  std::vector<uint32_t> scene_;
};

}  // namespace

const Font& MarkOverlay::BadgeFont() {
  static const Font font{"Verdana", 8.25f, false};
  return font;
}

namespace {

// A badge's size in pixels at `scale`: its text and padding, within a border `line` thick.
void BadgePixels(const Font& font, const std::string& text, double scale, int& w, int& h) {
  const int line = LineAt(scale);
  w = 0;
  h = 0;
  if (const std::shared_ptr<const ShapedText> shaped = ShapedOr(ScaledFont(font, scale), text)) {
    w = shaped->WidestPx();
    h = shaped->face->LineHeightPx();
  }
  w += 2 * (line + MarkOverlay::kBadgePaddingX * line);
  h += 2 * line;
  w = std::max(w, h);
}

}  // namespace

Bounds MarkOverlay::BadgeSize(const std::string& text) {
  int w = 0, h = 0;
  BadgePixels(BadgeFont(), text, 1, w, h);
  return {0, 0, static_cast<float>(w) * kTwipsPerPixel, static_cast<float>(h) * kTwipsPerPixel};
}

MarkOverlay::Placed MarkOverlay::Place(const OverlayMark& mark, int x0, int y0,
                                       double scale) const {
  const PixelBox area = ToPixelBox(mark.area, scale);
  const PixelBox in_frame{area.x0 + x0, area.y0 + y0, area.x1 + x0, area.y1 + y0};
  const int line = LineAt(scale);
  if (mark.kind == OverlayKind::kRing) return {mark, in_frame, line};
  int w = 0, h = 0;
  BadgePixels(BadgeFont(), mark.text, scale, w, h);
  w = std::max(w, in_frame.Width());
  h = std::max(h, in_frame.Height());
  const int cx = (in_frame.x0 + in_frame.x1) / 2;
  const int cy = (in_frame.y0 + in_frame.y1) / 2;
  return {mark, {cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h}, line};
}

std::vector<PixelBox> MarkOverlay::Update(const Form& form, double scale) {
  scale_ = scale;
  std::vector<Placed> marks;
  for (const UserControl* c : form.Controls()) {
    const OverlayMarks own = c->Overlay();
    if (own.empty()) continue;
    const PixelBox box = ToPixelBox({c->Left(), c->Top(), c->Width(), c->Height()}, scale);
    for (const OverlayMark& m : own) marks.push_back(Place(m, box.x0, box.y0, scale));
  }
  changed_ = marks != drawn_;
  now_ = std::move(marks);
  std::vector<PixelBox> stale;
  if (changed_) {
    for (const Placed& p : drawn_) AddCovered(p, stale);
  }
  return stale;
}

void MarkOverlay::Overlay(Framebuffer& frame, std::vector<PixelBox>& present) {
  const size_t scene = present.size();
  Painter painter(frame);
  for (const Placed& p : now_) {
    bool redraw = changed_;
    for (size_t i = 0; i < scene && !redraw; ++i) redraw = present[i].Intersects(p.rect);
    if (!redraw) continue;
    Draw(painter, p);
    std::vector<PixelBox> drawn;
    AddCovered(p, drawn);
    for (const PixelBox& r : drawn) {
      const PixelBox shown = r.Intersect(frame.Bounds());
      if (!shown.Empty()) present.push_back(shown);
    }
  }
  drawn_ = now_;
  changed_ = false;
}

void MarkOverlay::Draw(Painter& painter, const Placed& p) const {
  const uint32_t ink = ResolveColor(p.mark.ink);
  const uint32_t paper = ResolveColor(p.mark.paper);
  const PixelBox& r = p.rect;
  if (p.mark.kind == OverlayKind::kRing) {
    Outline(painter, r, kRingInk * p.line, ink);
    Outline(painter, Inset(r, kRingInk * p.line), p.line, paper);
    return;
  }
  const RoundedCorners corners(painter.Frame(), r, p.line);
  Painter::Saver saver(painter);
  painter.Fill(r, ink);
  const PixelBox inner = Inset(r, p.line);
  painter.ClipTo(inner);
  painter.Fill(inner, paper);
  corners.Apply(painter.Frame(), ink, paper);
  const std::shared_ptr<const ShapedText> shaped =
      ShapedOr(ScaledFont(BadgeFont(), scale_), p.mark.text);
  if (!shaped || shaped->lines.empty()) return;
  const ShapedLine& text = shaped->lines.front();
  painter.DrawTextLine(
      text, inner.x0 + (inner.Width() - text.width_px) / 2,
      inner.y0 + (inner.Height() - shaped->face->LineHeightPx()) / 2 + shaped->face->AscenderPx(),
      ink);
}

}  // namespace zel::ui
