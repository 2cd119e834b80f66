#include "ui/pixels/mark_overlay.h"

#include <algorithm>

#include "ui/model/font_face.h"
#include "ui/model/text.h"
#include "ui/model/user_control.h"
#include "ui/pixels/renderer.h"
#include "ui/pixels/system_colors.h"

namespace zel::ui {
namespace {

FontFace* FaceOr(const Font& font) {
  try {
    return &FontFace::For(font);
  } catch (const std::exception&) {
    return nullptr;  // the badge still shows, empty, rather than failing the repaint
  }
}

void DrawLine(Framebuffer& frame, FontFace& face, const std::string& text, int x, int top,
              uint32_t ink, const PixelRect& clip) {
  const int baseline = top + face.AscenderPx();
  int64_t pen_64 = static_cast<int64_t>(x) << 6;
  for (char32_t cp : DecodeUtf8(text)) {
    const GlyphBitmap& g = face.Glyph(cp);
    const int gx = static_cast<int>((pen_64 + 32) >> 6) + g.left;
    pen_64 += g.advance_64;
    if (g.width > 0 && g.rows > 0) {
      frame.BlendMask(g.coverage.data(), g.width, g.rows, gx, baseline - g.top, ink, clip);
    }
  }
}

// A one-pixel frame along the inside of `r`.
void Frame(Framebuffer& frame, const PixelRect& r, uint32_t pixel, const PixelRect& clip) {
  const PixelRect sides[] = {{r.x0, r.y0, r.x1, r.y0 + 1},
                             {r.x0, r.y1 - 1, r.x1, r.y1},
                             {r.x0, r.y0, r.x0 + 1, r.y1},
                             {r.x1 - 1, r.y0, r.x1, r.y1}};
  for (const PixelRect& s : sides) frame.Fill(s.Intersect(clip), pixel);
}

// Only the two lines of a ring change the frame: the scene inside it stays as it is.
void AddRingEdges(const PixelRect& r, std::vector<PixelRect>& out) {
  out.push_back({r.x0, r.y0, r.x1, r.y0 + 2});
  out.push_back({r.x0, r.y1 - 2, r.x1, r.y1});
  out.push_back({r.x0, r.y0, r.x0 + 2, r.y1});
  out.push_back({r.x1 - 2, r.y0, r.x1, r.y1});
}

}  // namespace

FontFace* MarkOverlay::Face() {
  if (!face_tried_) {
    face_tried_ = true;
    face_ = FaceOr(font_);
  }
  return face_;
}

MarkOverlay::Placed MarkOverlay::Place(const OverlayMark& mark, int x0, int y0) {
  const PixelRect area = ToPixelRect(mark.area);
  const PixelRect in_form{area.x0 + x0, area.y0 + y0, area.x1 + x0, area.y1 + y0};
  if (mark.kind == OverlayKind::kRing) return {mark, in_form};
  int w = 0, h = 0;
  if (FontFace* face = Face()) {
    w = face->LineWidthPx(DecodeUtf8(mark.text));
    h = face->LineHeightPx();
  }
  w += 2 * (1 + kBadgePaddingX);
  h += 2;
  const int cx = (in_form.x0 + in_form.x1) / 2;
  const int cy = (in_form.y0 + in_form.y1) / 2;
  return {mark, {cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h}};
}

std::vector<PixelRect> MarkOverlay::Update(const Form& form) {
  std::vector<Placed> marks;
  for (const UserControl* c : form.Controls()) {
    const OverlayMarks own = c->Overlay();
    if (own.empty()) continue;
    const PixelRect box = ToPixelRect({c->Left(), c->Top(), c->Width(), c->Height()});
    for (const OverlayMark& m : own) marks.push_back(Place(m, box.x0, box.y0));
  }
  changed_ = marks != drawn_;
  now_ = std::move(marks);
  std::vector<PixelRect> stale;
  if (changed_) {
    for (const Placed& p : drawn_) {
      if (p.mark.kind == OverlayKind::kRing) {
        AddRingEdges(p.rect, stale);
      } else {
        stale.push_back(p.rect);
      }
    }
  }
  return stale;
}

void MarkOverlay::Overlay(Framebuffer& frame, std::vector<PixelRect>& present) {
  const size_t scene = present.size();
  for (const Placed& p : now_) {
    bool redraw = changed_;
    for (size_t i = 0; i < scene && !redraw; ++i) redraw = present[i].Intersects(p.rect);
    if (!redraw) continue;
    Draw(frame, p);
    std::vector<PixelRect> drawn;
    if (p.mark.kind == OverlayKind::kRing) {
      AddRingEdges(p.rect, drawn);
    } else {
      drawn.push_back(p.rect);
    }
    for (const PixelRect& r : drawn) {
      const PixelRect shown = r.Intersect(frame.Bounds());
      if (!shown.Empty()) present.push_back(shown);
    }
  }
  drawn_ = now_;
  changed_ = false;
}

void MarkOverlay::Draw(Framebuffer& frame, const Placed& p) {
  const PixelRect clip = frame.Bounds();
  const uint32_t ink = ResolveColor(p.mark.ink);
  const uint32_t paper = ResolveColor(p.mark.paper);
  const PixelRect& r = p.rect;
  if (p.mark.kind == OverlayKind::kRing) {
    Frame(frame, r, ink, clip);
    Frame(frame, {r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, paper, clip);
    return;
  }
  frame.Fill(r.Intersect(clip), ink);
  const PixelRect inner{r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1};
  frame.Fill(inner.Intersect(clip), paper);
  if (FontFace* face = Face()) {
    DrawLine(frame, *face, p.mark.text, inner.x0 + kBadgePaddingX, inner.y0, ink,
             inner.Intersect(clip));
  }
}

}  // namespace zel::ui
