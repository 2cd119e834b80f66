#include "ui/window/mark_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/user_control.h"
#include "ui/render/glyph_run.h"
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

// The pixels of a badge's four rounded corners, counted from its top-left: the colour of the
// badge there (the ink line following the curve, the paper inside it) and how much of the
// pixel the badge covers, the rest being the scene under it.
std::vector<MarkOverlay::CornerPixel> CornerPixels(int w, int h, int line, uint32_t ink,
                                                   uint32_t paper) {
  const int radius = 2 * line;
  std::vector<MarkOverlay::CornerPixel> out;
  for (int c = 0; c < 4; ++c) {
    for (int j = 0; j < radius; ++j) {
      for (int i = 0; i < radius; ++i) {
        const double inner = Cover(i - line, j - line, radius - line);
        const bool in_square = i >= line && j >= line;
        out.push_back({c % 2 == 0 ? i : w - 1 - i, c < 2 ? j : h - 1 - j,
                       Mix(ink, paper, in_square ? inner : 0), Cover(i, j, radius)});
      }
    }
  }
  return out;
}

// The squares the rounded corners take of a badge `w` by `h`.
bool TouchesCorner(const PixelBox& ink, int w, int h, int line) {
  const int r = 2 * line;
  for (const PixelBox& corner : {PixelBox{0, 0, r, r}, PixelBox{w - r, 0, w, r},
                                 PixelBox{0, h - r, r, h}, PixelBox{w - r, h - r, w, h}}) {
    if (ink.Intersects(corner)) return true;
  }
  return false;
}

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
  if (sources_scale_ != scale) sources_.clear();
  sources_scale_ = scale;
  std::vector<Placed> marks;
  for (const UserControl* c : form.Controls()) {
    OverlayMarks own = c->Overlay();
    if (own.empty()) continue;
    const PixelBox box = ToPixelBox({c->Left(), c->Top(), c->Width(), c->Height()}, scale);
    const std::vector<Placed>& placed = PlacedFor(c, box, std::move(own));
    marks.insert(marks.end(), placed.begin(), placed.end());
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
    Draw(frame, painter, p);
    const size_t from = present.size();
    AddCovered(p, present);
    for (size_t i = from; i < present.size();) {
      present[i] = present[i].Intersect(frame.Bounds());
      if (present[i].Empty()) {
        present.erase(present.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  drawn_ = now_;
  changed_ = false;
}

const std::vector<MarkOverlay::Placed>& MarkOverlay::PlacedFor(const UserControl* control,
                                                               const PixelBox& box,
                                                               OverlayMarks marks) {
  // Kept while a control shows no marks, so that the same ones shown again are not placed
  // anew; what they were placed from decides, so an entry of a control gone does no harm.
  constexpr size_t kMaxSources = 16;
  auto it = std::find_if(sources_.begin(), sources_.end(),
                         [&](const Source& s) { return s.control == control; });
  if (it != sources_.end() && it->box == box && it->marks == marks) return it->placed;
  if (it == sources_.end()) {
    if (sources_.size() >= kMaxSources) sources_.clear();
    it = sources_.insert(sources_.end(), Source{control, {}, {}, {}});
  }
  it->box = box;
  it->marks = std::move(marks);
  it->placed.clear();
  for (const OverlayMark& m : it->marks) it->placed.push_back(Place(m, box.x0, box.y0, scale_));
  return it->placed;
}

namespace {

// The badge's text centred in `inner`; returns the pixels its glyphs may touch.
PixelBox DrawBadgeText(Painter& painter, const Font& font, const std::string& text,
                       const PixelBox& inner, uint32_t ink) {
  const std::shared_ptr<const ShapedText> shaped = ShapedOr(font, text);
  if (!shaped || shaped->lines.empty()) return {};
  const ShapedLine& line = shaped->lines.front();
  const int x = inner.x0 + (inner.Width() - line.width_px) / 2;
  const int baseline =
      inner.y0 + (inner.Height() - shaped->face->LineHeightPx()) / 2 + shaped->face->AscenderPx();
  painter.DrawTextLine(line, x, baseline, ink);
  return LineInk(line, x + painter.OriginX(), baseline + painter.OriginY());
}

}  // namespace

const MarkOverlay::Picture& MarkOverlay::PictureOf(const Placed& p) {
  // Keys differ by text and size only, a few dozen at a time; a bound keeps a host that
  // changes its keys all the time from growing it.
  constexpr size_t kMaxPictures = 256;
  if (pictures_scale_ != scale_ || pictures_.size() >= kMaxPictures) pictures_.clear();
  pictures_scale_ = scale_;
  const uint32_t ink = ResolveColor(p.mark.ink);
  const uint32_t paper = ResolveColor(p.mark.paper);
  const int w = p.rect.Width(), h = p.rect.Height();
  PictureKey key{p.mark.text, ink, paper, w, h, p.line};
  if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  Picture picture;
  picture.corners = CornerPixels(w, h, p.line, ink, paper);
  picture.body.Resize(w, h);
  Painter painter(picture.body);
  const PixelBox all{0, 0, w, h};
  painter.Fill(all, ink);
  const PixelBox inner = Inset(all, p.line);
  painter.ClipTo(inner);
  painter.Fill(inner, paper);
  const PixelBox text =
      DrawBadgeText(painter, ScaledFont(BadgeFont(), scale_), p.mark.text, inner, ink);
  // Drawn over the frame, glyphs blend into the corners already laid there.
  picture.whole = !TouchesCorner(text.Intersect(inner), w, h, p.line);
  return pictures_.emplace(std::move(key), std::move(picture)).first->second;
}

void MarkOverlay::Draw(Framebuffer& frame, Painter& painter, const Placed& p) {
  const uint32_t ink = ResolveColor(p.mark.ink);
  const uint32_t paper = ResolveColor(p.mark.paper);
  const PixelBox& r = p.rect;
  if (p.mark.kind == OverlayKind::kRing) {
    Outline(painter, r, kRingInk * p.line, ink);
    Outline(painter, Inset(r, kRingInk * p.line), p.line, paper);
    return;
  }
  // A badge wholly outside the frame (a tab scrolled past its right edge) changes nothing.
  const PixelBox shown = r.Intersect(frame.Bounds());
  if (shown.Empty()) return;
  const Picture& picture = PictureOf(p);
  // The scene under the corners, read before the badge covers it.
  corner_scene_.clear();
  for (const CornerPixel& c : picture.corners) {
    const int x = r.x0 + c.x, y = r.y0 + c.y;
    corner_scene_.push_back(frame.Bounds().Contains(x, y) ? frame.At(x, y) : 0);
  }
  Painter::Saver saver(painter);
  const PixelBox inner = Inset(r, p.line);
  if (picture.whole) {
    for (int y = shown.y0; y < shown.y1; ++y) {
      std::copy_n(picture.body.Row(y - r.y0) + (shown.x0 - r.x0), shown.Width(),
                  frame.Row(y) + shown.x0);
    }
  } else {
    painter.Fill(r, ink);
    painter.ClipTo(inner);
    painter.Fill(inner, paper);
  }
  for (size_t k = 0; k < picture.corners.size(); ++k) {
    const CornerPixel& c = picture.corners[k];
    const int x = r.x0 + c.x, y = r.y0 + c.y;
    if (frame.Bounds().Contains(x, y)) frame.Row(y)[x] = Mix(corner_scene_[k], c.inside, c.cover);
  }
  if (!picture.whole) {
    DrawBadgeText(painter, ScaledFont(BadgeFont(), scale_), p.mark.text, inner, ink);
  }
}

}  // namespace zel::ui
