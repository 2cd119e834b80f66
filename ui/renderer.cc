/*
 * Paints a form into a frame buffer, repainting as little as it can. Render compares the form's
 * layout with the one it last saw: any difference repaints the whole frame, otherwise the
 * surfaces' dirty areas and the rectangles from Invalidate are merged into a short disjoint list.
 * Each rectangle is then painted back to front, from the form's background through the controls to
 * their elements, with the clip narrowed at each level. Label text comes from a cache of decoded,
 * measured lines that is pruned against the labels still on the form.
 */
#include "ui/renderer.h"

#include <algorithm>
#include <cmath>

#include "ui/element.h"
#include "ui/font_face.h"
#include "ui/image_element.h"
#include "ui/label_element.h"
#include "ui/system_colors.h"
#include "ui/text.h"
#include "ui/user_control.h"

namespace zel::ui {
namespace {

// Past this many separate rectangles one bounding rectangle is cheaper to repaint and present.
constexpr size_t kMaxDirtyRects = 8;

// Equality counts, so a rectangle ending at x = 10 touches one starting at x = 10 when their rows
// meet, and AddDirty merges the two.
bool Touches(const PixelRect& a, const PixelRect& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

PixelRect Offset(const PixelRect& r, int dx, int dy) {
  return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
}

// Where a line starts inside a label `box_width` pixels wide.
int AlignOffset(Alignment alignment, int box_width, int line_width) {
  switch (alignment) {
    case Alignment::kLeft:
      return 0;
    case Alignment::kRight:
      return box_width - line_width;
    case Alignment::kCenter:
      // For a 10 pixel box and a 15 pixel line this gives -3, where dividing -5 by 2 would give
      // -2.
      return (box_width - line_width) >> 1;  // floor, also when the line is wider
  }
  return 0;
}

}  // namespace

int TwipsToPixel(float twips) {
  // Geometry is the host's to choose and may be huge or not a number; converting such a value
  // to int would be undefined. Far outside any frame, so clamping changes no visible pixel,
  // and the bound leaves room for offsets and widths without overflow.
  constexpr double kLimit = 1 << 28;
  // Halves round towards positive infinity on both sides of zero: 1.5 pixels becomes 2 and -1.5
  // becomes -1.
  const double px = std::floor(static_cast<double>(twips) / kTwipsPerPixel + 0.5);
  // Must come before the clamp, which lets NaN through; infinities are handled by the clamp
  // itself.
  if (std::isnan(px)) return 0;
  return static_cast<int>(std::clamp(px, -kLimit, kLimit));
}

// Rounds the edges, not the width, so boxes sharing an edge in twips share it in pixels, with no
// gap or overlap. A box from 0.4 to 1.6 pixels covers 0 to 2, although its width of 1.2 would
// round to 1.
PixelRect ToPixelRect(const Bounds& b) {
  return {TwipsToPixel(b.left), TwipsToPixel(b.top), TwipsToPixel(b.Right()),
          TwipsToPixel(b.Bottom())};
}

Renderer::Renderer(const Form& form) : form_(form) {}

Renderer::~Renderer() = default;

void Renderer::Invalidate(const PixelRect& rect) {
  if (!rect.Empty()) pending_.push_back(rect);
}

const std::vector<PixelRect>& Renderer::Render() {
  dirty_.clear();
  // Called even when full_ is already set, because it also resizes the frame and records the state
  // for the next comparison.
  if (LayoutChanged()) full_ = true;
  if (full_) {
    dirty_.push_back(frame_.Bounds());
  } else {
    CollectDirty();
  }
  for (const PixelRect& r : dirty_) Paint(r);
  if (full_ || layouts_.size() > prune_limit_) PruneLayouts();
  full_ = false;
  pending_.clear();
  // Cleared after painting, since CollectDirty and the surfaces' lists are the record of what to
  // paint. A full repaint has covered these areas as well.
  for (UserControl* c : form_.Controls()) c->GetSurface().ClearDirty();
  // A form with no area still pushes its empty bounds above; dropping them lets callers take an
  // empty list to mean nothing changed.
  if (dirty_.size() == 1 && dirty_[0].Empty()) dirty_.clear();
  return dirty_;
}

// A change that the surfaces do not record (the form's own look, a control moved, resized,
// recoloured, added or removed) repaints the whole frame; the old place of a moved control is
// known to nobody else.
bool Renderer::LayoutChanged() {
  bool changed = form_.Revision() != form_revision_;
  form_revision_ = form_.Revision();
  const int w = TwipsToPixel(form_.ClientWidth());
  const int h = TwipsToPixel(form_.ClientHeight());
  if (w != frame_.Width() || h != frame_.Height()) {
    frame_.Resize(w, h);
    changed = true;
  }
  const std::vector<UserControl*>& controls = form_.Controls();
  if (controls.size() != controls_.size()) {
    controls_.resize(controls.size());
    changed = true;
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    const UserControl* c = controls[i];
    const ControlState now{c, c->Left(), c->Top(), c->Width(), c->Height(), c->BackColor()};
    // No early exit on a difference: every entry must be brought up to date, or the next frame
    // would find the same change again. The control pointer is part of the state, so a reordering
    // counts too.
    if (!(now == controls_[i])) {
      controls_[i] = now;
      changed = true;
    }
  }
  return changed;
}

void Renderer::CollectDirty() {
  for (const PixelRect& r : pending_) AddDirty(r.Intersect(frame_.Bounds()));
  for (UserControl* c : form_.Controls()) {
    const Surface& s = c->GetSurface();
    if (!s.NeedsFullRepaint() && s.DirtyAreas().empty()) continue;
    const PixelRect box = ToPixelRect({c->Left(), c->Top(), c->Width(), c->Height()});
    const PixelRect clip = box.Intersect(frame_.Bounds());
    if (s.NeedsFullRepaint()) {
      AddDirty(clip);
      continue;
    }
    for (const Bounds& area : s.DirtyAreas()) {
      // Surface areas are relative to the control, so they are shifted to its pixel corner and cut
      // to its visible part.
      AddDirty(Offset(ToPixelRect(area), box.x0, box.y0).Intersect(clip));
    }
  }
}

// Keeps the dirty rectangles disjoint by merging any that touch, so no pixel is painted twice.
void Renderer::AddDirty(const PixelRect& rect) {
  if (rect.Empty()) return;
  PixelRect r = rect;
  for (size_t i = 0; i < dirty_.size();) {
    if (Touches(dirty_[i], r)) {
      r = r.Union(dirty_[i]);
      dirty_[i] = dirty_.back();
      dirty_.pop_back();
      // The grown rectangle may now reach one already passed, so the scan starts over. With A at x
      // 0-10, y 0-10 and B at x 5-30, y 20-30, a new x 20-25, y 5-25 misses A but joins B, and
      // their union then touches A. Each merge shortens the list, so this ends.
      i = 0;
    } else {
      ++i;
    }
  }
  dirty_.push_back(r);
  // The ninth separate rectangle collapses the list into one bounding box, which is still
  // trivially disjoint.
  if (dirty_.size() > kMaxDirtyRects) {
    PixelRect all;
    for (const PixelRect& d : dirty_) all = all.Union(d);
    dirty_.assign(1, all);
  }
}

void Renderer::Paint(const PixelRect& clip) {
  const PixelRect c = clip.Intersect(frame_.Bounds());
  if (c.Empty()) return;
  frame_.Fill(c, ResolveColor(form_.BackColor()));
  if (form_.Picture()) frame_.DrawPicture(*form_.Picture(), 0, 0, c);
  for (const UserControl* control : form_.Controls()) PaintControl(*control, c);
}

void Renderer::PaintControl(const UserControl& control, const PixelRect& clip) {
  const PixelRect box =
      ToPixelRect({control.Left(), control.Top(), control.Width(), control.Height()});
  const PixelRect c = box.Intersect(clip);
  if (c.Empty()) return;
  frame_.Fill(c, ResolveColor(control.BackColor()));
  for (const Element* e : control.GetSurface().ZOrdered()) {
    if (!e->Visible()) continue;
    // Whatever is not an image is cast to LabelElement, so a new element kind needs its own branch
    // here.
    if (e->Kind() == ElementKind::kImage) {
      PaintImage(static_cast<const ImageElement&>(*e), box.x0, box.y0, c);
    } else {
      PaintLabel(static_cast<const LabelElement&>(*e), box.x0, box.y0, c);
    }
  }
}

void Renderer::PaintImage(const ImageElement& image, int ox, int oy, const PixelRect& clip) {
  const Picture* picture = image.Picture().get();
  if (!picture) return;
  const PixelRect box = Offset(ToPixelRect(image.GetBounds()), ox, oy);
  const PixelRect c = box.Intersect(clip);
  if (c.Empty()) return;
  if (image.Stretch()) {
    frame_.DrawPictureScaled(*picture, box, c, columns_);
  } else {
    frame_.DrawPicture(*picture, box.x0, box.y0, c);
  }
}

void Renderer::PaintLabel(const LabelElement& label, int ox, int oy, const PixelRect& clip) {
  const PixelRect box = Offset(ToPixelRect(label.GetBounds()), ox, oy);
  const PixelRect c = box.Intersect(clip);
  if (c.Empty()) return;
  if (label.GetBackStyle() == BackStyle::kOpaque) {
    frame_.Fill(c, ResolveColor(label.BackColor()));
  }
  if (label.Caption().empty()) return;
  const TextLayout& layout = LayoutFor(label);
  if (!layout.face) return;
  FontFace& face = *layout.face;
  const uint32_t ink = ResolveColor(label.ForeColor());
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const int baseline = box.y0 + static_cast<int>(i) * face.LineHeightPx() + face.AscenderPx();
    // The pen runs in 1/64 pixel and is rounded just for placing each glyph, so fractions do not
    // add up to an error. From x = 10 with advances of 400 (6.25 pixels), the pen goes 640, 1040,
    // 1440 and the glyphs land at 10, 16 and 23. The 64-bit type leaves room for the shift at the
    // clamped extremes.
    int64_t pen_64 = static_cast<int64_t>(
                         box.x0 + AlignOffset(label.GetAlignment(), box.Width(), layout.widths[i]))
                     << 6;
    for (char32_t cp : layout.lines[i]) {
      const GlyphBitmap& g = face.Glyph(cp);
      const int x = static_cast<int>((pen_64 + 32) >> 6) + g.left;
      const int y = baseline - g.top;
      pen_64 += g.advance_64;
      // Glyphs without pixels, such as a space, are skipped only after the pen has moved past
      // them.
      if (g.width <= 0 || g.rows <= 0) continue;
      frame_.BlendMask(g.coverage.data(), g.width, g.rows, x, y, ink, c);
    }
  }
}

const Renderer::TextLayout& Renderer::LayoutFor(const LabelElement& label) {
  TextLayout& layout = layouts_[&label];
  layout.used = stamp_;
  // The key is an address, which a new label may reuse after an old one is destroyed; the id tells
  // them apart. A fresh entry is filled below, as is one whose caption or font changed.
  if (layout.id == label.Id() && layout.caption == label.Caption() &&
      layout.font == label.GetFont()) {
    return layout;
  }
  layout.id = label.Id();
  layout.caption = label.Caption();
  layout.font = label.GetFont();
  layout.lines.clear();
  layout.widths.clear();
  try {
    layout.face = &FontFace::For(layout.font);
  } catch (const std::exception&) {
    // A font with no face draws no text; the label's background is still painted.
    layout.face = nullptr;
    // Id, caption and font are already recorded, so the failure is cached as well and the lookup
    // is not repeated until one of them changes.
    return layout;
  }
  for (std::string_view line : SplitLines(layout.caption)) {
    layout.lines.push_back(DecodeUtf8(line));
    // Lines and widths are filled in step, since PaintLabel reads both with one index.
    layout.widths.push_back(layout.face->LineWidthPx(layout.lines.back()));
  }
  return layout;
}

void Renderer::PruneLayouts() {
  // Raising the stamp makes every entry stale at once; the walk then renews those whose label is
  // still on the form, hidden ones included. Old keys are compared as addresses without being
  // dereferenced.
  ++stamp_;
  for (const UserControl* c : form_.Controls()) {
    for (const Element* e : c->GetSurface().ZOrdered()) {
      if (e->Kind() != ElementKind::kLabel) continue;
      auto it = layouts_.find(static_cast<const LabelElement*>(e));
      if (it != layouts_.end() && it->second.id == e->Id()) it->second.used = stamp_;
    }
  }
  std::erase_if(layouts_, [&](const auto& entry) { return entry.second.used != stamp_; });
  // The limit grows with what survived: 100 live layouts allow 456 before the next prune, so a
  // form with many labels is not walked on each frame.
  prune_limit_ = 2 * layouts_.size() + 256;
}

}  // namespace zel::ui
