/*
 * Lays rings and text badges over the composited frame and remembers where they were drawn. Update
 * collects the marks of the form's controls and returns the areas of the old ones that the scene
 * has to restore; Overlay then draws the new ones and adds their areas to those to present. The
 * scene's repaint belongs between the two calls, which hand over through now_, changed_ and
 * drawn_.
 */
#include "ui/pixels/mark_overlay.h"

#include <algorithm>

#include "ui/model/font_face.h"
#include "ui/model/text_shaper.h"
#include "ui/model/user_control.h"
#include "ui/pixels/painter.h"
#include "ui/pixels/renderer.h"
#include "ui/pixels/system_colors.h"

namespace zel::ui {
namespace {

std::shared_ptr<const ShapedText> ShapedOr(const Font& font, const std::string& text) {
  try {
    return ShapeText(font, text);
  } catch (const std::exception&) {
    return nullptr;  // the badge still shows, empty, rather than failing the repaint
  }
}

// A one-pixel frame along the inside of `r`.
void Outline(Painter& painter, const PixelRect& r, uint32_t pixel) {
  // The right and bottom edges of a rectangle are exclusive, hence the - 1 for the last row and
  // column.
  painter.Fill({r.x0, r.y0, r.x1, r.y0 + 1}, pixel);
  painter.Fill({r.x0, r.y1 - 1, r.x1, r.y1}, pixel);
  painter.Fill({r.x0, r.y0, r.x0 + 1, r.y1}, pixel);
  painter.Fill({r.x1 - 1, r.y0, r.x1, r.y1}, pixel);
}

// Only the two lines of a ring change the frame: the scene inside it stays as it is.
void AddRingEdges(const PixelRect& r, std::vector<PixelRect>& out) {
  // The thickness of 2 has to match the two nested outlines that Draw paints for a ring. The
  // strips overlap at the corners.
  out.push_back({r.x0, r.y0, r.x1, r.y0 + 2});
  out.push_back({r.x0, r.y1 - 2, r.x1, r.y1});
  out.push_back({r.x0, r.y0, r.x0 + 2, r.y1});
  out.push_back({r.x1 - 2, r.y0, r.x1, r.y1});
}

}  // namespace

// A ring takes the mark's area, moved by the control's corner, as it is. A badge is only centred
// on that area and takes its size from its text, so it can reach outside it.
MarkOverlay::Placed MarkOverlay::Place(const OverlayMark& mark, int x0, int y0) const {
  const PixelRect area = ToPixelRect(mark.area);
  const PixelRect in_form{area.x0 + x0, area.y0 + y0, area.x1 + x0, area.y1 + y0};
  if (mark.kind == OverlayKind::kRing) return {mark, in_form};
  int w = 0, h = 0;
  if (const std::shared_ptr<const ShapedText> shaped = ShapedOr(font_, mark.text)) {
    w = shaped->WidestPx();
    h = shaped->face->LineHeightPx();
  }
  w += 2 * (1 + kBadgePaddingX);
  h += 2;
  const int cx = (in_form.x0 + in_form.x1) / 2;
  const int cy = (in_form.y0 + in_form.y1) / 2;
  // Adding the whole width to the left edge keeps odd sizes exact: a centre of 50 and a width of 7
  // give 47 to 54.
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
  Painter painter(frame);
  for (const Placed& p : now_) {
    // An unchanged mark is drawn again only when a repainted part of the scene meets its
    // rectangle, as that repaint may have wiped some of it.
    bool redraw = changed_;
    for (size_t i = 0; i < scene && !redraw; ++i) redraw = present[i].Intersects(p.rect);
    if (!redraw) continue;
    Draw(painter, p);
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
  // Recorded here and not in Update, so that Update compares with what is really on the frame,
  // even when it runs twice before an Overlay.
  drawn_ = now_;
  changed_ = false;
}

void MarkOverlay::Draw(Painter& painter, const Placed& p) const {
  const uint32_t ink = ResolveColor(p.mark.ink);
  const uint32_t paper = ResolveColor(p.mark.paper);
  const PixelRect& r = p.rect;
  if (p.mark.kind == OverlayKind::kRing) {
    Outline(painter, r, ink);
    Outline(painter, {r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, paper);
    return;
  }
  Painter::Saver saver(painter);
  painter.Fill(r, ink);
  const PixelRect inner{r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1};
  // The ink left outside this clip is the badge's border, and text that is too long cannot run
  // over it.
  painter.ClipTo(inner);
  painter.Fill(inner, paper);
  const std::shared_ptr<const ShapedText> shaped = ShapedOr(font_, p.mark.text);
  // A badge shows the first line of its text only; when shaping failed it stays an empty box.
  if (!shaped || shaped->lines.empty()) return;
  painter.DrawTextLine(shaped->lines.front(), inner.x0 + kBadgePaddingX,
                       inner.y0 + shaped->face->AscenderPx(), ink);
}

}  // namespace zel::ui
