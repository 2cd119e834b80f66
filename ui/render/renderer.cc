#include "ui/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "ui/core/element.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/render/element_painter.h"
#include "ui/render/system_colors.h"

namespace zel::ui {
namespace {

// Past this many separate rectangles one bounding rectangle is cheaper to repaint and present.
constexpr size_t kMaxDirtyRects = 8;

bool Touches(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

PixelBox Offset(const PixelBox& r, int dx, int dy) {
  return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
}

// Whether `inner` lies wholly inside `outer`.
bool Holds(const PixelBox& outer, const PixelBox& inner) {
  return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 &&
         inner.y1 <= outer.y1;
}

// `c` less `hole` (clipped to it) as at most four disjoint bands: above, below, left, right.
int Outside(const PixelBox& c, const PixelBox& hole, PixelBox (&bands)[4]) {
  const PixelBox h = hole.Intersect(c);
  if (h.Empty()) {
    bands[0] = c;
    return 1;
  }
  int n = 0;
  for (const PixelBox& b : {PixelBox{c.x0, c.y0, c.x1, h.y0}, PixelBox{c.x0, h.y1, c.x1, c.y1},
                            PixelBox{c.x0, h.y0, h.x0, h.y1}, PixelBox{h.x1, h.y0, c.x1, h.y1}}) {
    if (!b.Empty()) bands[n++] = b;
  }
  return n;
}

int64_t PixelCount(const PixelBox& r) { return static_cast<int64_t>(r.Width()) * r.Height(); }

// A clip rectangle of a control, in the control's twips, for skipping the elements that
// cannot touch it before their edges are converted one by one. An edge at t twips lands on
// pixel floor(t / 15 + 0.5), so a right edge left of (x0 + 0.5) * 15 or a left edge right of
// (x1 - 0.5) * 15 covers no pixel of the clip; the extra twip keeps float rounding from ever
// dropping an element the exact test would keep.
class TwipsReach {
 public:
  TwipsReach(const PixelBox& clip, double scale)
      : left_((static_cast<float>(clip.x0) + 0.5f) * TwipsPer(scale) - 1),
        top_((static_cast<float>(clip.y0) + 0.5f) * TwipsPer(scale) - 1),
        right_((static_cast<float>(clip.x1) - 0.5f) * TwipsPer(scale) + 1),
        bottom_((static_cast<float>(clip.y1) - 0.5f) * TwipsPer(scale) + 1) {}

  // NaN edges compare false and go on to the exact test.
  bool Misses(const Bounds& b) const {
    return b.Right() < left_ || b.left > right_ || b.Bottom() < top_ || b.top > bottom_;
  }

 private:
  static float TwipsPer(double scale) { return static_cast<float>(kTwipsPerPixel / scale); }

  float left_, top_, right_, bottom_;
};

}  // namespace

int TwipsToPixel(float twips, double scale) {
  // Geometry is the host's to choose and may be huge or not a number; converting such a value
  // to int would be undefined. Far outside any frame, so clamping changes no visible pixel,
  // and the bound leaves room for offsets and widths without overflow.
  constexpr int kLimit = 1 << 28;
  const double v = static_cast<double>(twips) * scale / kTwipsPerPixel + 0.5;
  if (std::isnan(v)) return 0;
  if (v <= -kLimit) return -kLimit;
  if (v >= kLimit) return kLimit;
  // floor() by truncation: the renderer converts every element edge of every dirty area, and
  // without SSE4.1 std::floor is a library call that dominated a partial repaint.
  const int truncated = static_cast<int>(v);
  return truncated - (truncated > v ? 1 : 0);
}

PixelBox ToPixelBox(const Bounds& b, double scale) {
  return {TwipsToPixel(b.left, scale), TwipsToPixel(b.top, scale), TwipsToPixel(b.Right(), scale),
          TwipsToPixel(b.Bottom(), scale)};
}

bool IsValidScale(double scale) { return scale >= kMinScale && scale <= kMaxScale; }

void Renderer::SetScale(double scale) {
  if (!IsValidScale(scale)) {
    throw Error(kErrInvalidArgument, kToolkitSource,
                "scale " + std::to_string(scale) + " is outside " + std::to_string(kMinScale) +
                    " to " + std::to_string(kMaxScale));
  }
  if (scale == scale_) return;
  scale_ = scale;
  painter_.SetScale(scale);
  full_ = true;
}

Renderer::Renderer(const Form& form) : form_(form), painter_(frame_) {}

Renderer::~Renderer() = default;

void Renderer::Invalidate(const PixelBox& rect) {
  if (!rect.Empty()) pending_.push_back(rect);
}

const std::vector<PixelBox>& Renderer::Render() {
  dirty_.clear();
  if (LayoutChanged()) full_ = true;
  if (full_) {
    dirty_.push_back(frame_.Bounds());
  } else {
    CollectDirty();
  }
  for (const PixelBox& r : dirty_) Paint(r);
  if (full_ || layouts_.Crowded()) layouts_.Prune(form_);
  full_ = false;
  pending_.clear();
  for (UserControl* c : form_.Controls()) c->GetSurface().ClearDirty();
  if (dirty_.size() == 1 && dirty_[0].Empty()) dirty_.clear();
  return dirty_;
}

// A change that the surfaces do not record (the form's own look, a control moved, resized,
// recoloured, added or removed) repaints the whole frame; the old place of a moved control is
// known to nobody else.
bool Renderer::LayoutChanged() {
  // First, so that a frame refused as too large leaves everything as it was.
  const int w = TwipsToPixel(form_.ClientWidth(), scale_);
  const int h = TwipsToPixel(form_.ClientHeight(), scale_);
  bool changed = w != frame_.Width() || h != frame_.Height();
  if (changed) frame_.Resize(w, h);
  changed = changed || form_.Revision() != form_revision_;
  form_revision_ = form_.Revision();
  const std::vector<UserControl*>& controls = form_.Controls();
  if (controls.size() != controls_.size()) {
    controls_.resize(controls.size());
    changed = true;
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    const UserControl* c = controls[i];
    const ControlState now{c, c->Left(), c->Top(), c->Width(), c->Height(), c->BackColor()};
    if (!(now == controls_[i])) {
      controls_[i] = now;
      changed = true;
    }
  }
  return changed;
}

void Renderer::CollectDirty() {
  for (const PixelBox& r : pending_) AddDirty(r.Intersect(frame_.Bounds()));
  for (UserControl* c : form_.Controls()) {
    const Surface& s = c->GetSurface();
    if (!s.NeedsFullRepaint() && s.DirtyAreas().empty()) continue;
    const PixelBox box = ToPixelBox({c->Left(), c->Top(), c->Width(), c->Height()}, scale_);
    const PixelBox clip = box.Intersect(frame_.Bounds());
    if (s.NeedsFullRepaint()) {
      AddDirty(clip);
      continue;
    }
    for (const Bounds& area : s.DirtyAreas()) {
      AddDirty(Offset(ToPixelBox(area, scale_), box.x0, box.y0).Intersect(clip));
    }
  }
}

// Keeps the dirty rectangles disjoint by merging any that touch, so no pixel is painted twice.
void Renderer::AddDirty(const PixelBox& rect) {
  if (rect.Empty()) return;
  PixelBox r = rect;
  for (size_t i = 0; i < dirty_.size();) {
    if (Touches(dirty_[i], r)) {
      r = r.Union(dirty_[i]);
      dirty_[i] = dirty_.back();
      dirty_.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  dirty_.push_back(r);
  if (dirty_.size() > kMaxDirtyRects) {
    PixelBox all;
    for (const PixelBox& d : dirty_) all = all.Union(d);
    dirty_.assign(1, all);
  }
}

// Whatever lies under an opaque picture that fills the whole clip is never seen, so painting
// starts at the topmost such picture: the form's background, lower controls and the body
// under the hover pieces cost nothing.
void Renderer::Paint(const PixelBox& clip) {
  const PixelBox c = clip.Intersect(frame_.Bounds());
  if (c.Empty()) return;
  const std::vector<UserControl*>& controls = form_.Controls();
  if (layers_.size() < controls.size()) layers_.resize(controls.size());
  size_t first = 0;
  bool form_hidden = false;
  for (size_t i = controls.size(); i-- > 0;) {
    Layer& layer = layers_[i];
    layer.elements.clear();
    layer.covered = false;
    if (form_hidden) continue;
    const UserControl& control = *controls[i];
    layer.box =
        ToPixelBox({control.Left(), control.Top(), control.Width(), control.Height()}, scale_);
    layer.clip = layer.box.Intersect(c);
    if (layer.clip.Empty()) continue;
    CollectLayer(control, layer);
    if (layer.covered && layer.clip == c) {
      first = i;
      form_hidden = true;
    }
  }
  painter_.Reset();
  painter_.ClipTo(c);
  if (!form_hidden) PaintFormBackground(c, first);
  for (size_t i = first; i < controls.size(); ++i) PaintLayer(*controls[i], layers_[i]);
}

// The form's colour and picture, except under the largest control that paints over all of
// its part of the clip (the ribbon across the top of its form, usually): nothing there is
// seen, and at a high density it is a large share of the frame's pixels.
void Renderer::PaintFormBackground(const PixelBox& c, size_t first) {
  PixelBox hidden;
  for (size_t i = first; i < form_.Controls().size(); ++i) {
    const Layer& layer = layers_[i];
    if (layer.covered && !layer.clip.Empty() && PixelCount(layer.clip) > PixelCount(hidden)) {
      hidden = layer.clip;
    }
  }
  PixelBox bands[4];
  const int n = Outside(c, hidden, bands);
  const uint32_t back = ResolveColor(form_.BackColor());
  for (int i = 0; i < n; ++i) {
    Painter::Saver saver(painter_);
    painter_.ClipTo(bands[i]);
    painter_.Fill(bands[i], back);
    if (form_.Picture()) painter_.DrawImage(form_.Picture(), {0, 0, 0, 0}, false);
  }
}

// One pass from the top down: each visible element that paints in the clip is kept unless an
// opaque picture above it paints over all of that, until one paints over the whole clip.
void Renderer::CollectLayer(const UserControl& control, Layer& layer) {
  const TwipsReach reach(Offset(layer.clip, -layer.box.x0, -layer.box.y0), scale_);
  const Surface& surface = control.GetSurface();
  const std::vector<Element*>& order = surface.ZOrdered();
  const std::vector<ZBox>& boxes = surface.ZOrderedBoxes();
  opaque_above_.clear();
  for (size_t i = order.size(); i-- > 0;) {
    if (!boxes[i].visible || reach.Misses(surface.Drawn(boxes[i].bounds))) continue;
    const Element& e = *order[i];
    const PaintedArea painted = AreaOf(e, scale_);
    const PixelBox area = Offset(painted.area, layer.box.x0, layer.box.y0).Intersect(layer.clip);
    if (area.Empty()) continue;
    if (std::any_of(opaque_above_.begin(), opaque_above_.end(),
                    [&](const PixelBox& above) { return Holds(above, area); })) {
      continue;
    }
    layer.elements.push_back(&e);
    if (!painted.opaque) continue;
    if (area == layer.clip) {
      layer.covered = true;
      return;
    }
    if (opaque_above_.size() < kMaxOpaqueAbove) opaque_above_.push_back(area);
  }
}

void Renderer::PaintLayer(const UserControl& control, const Layer& layer) {
  if (layer.clip.Empty()) return;
  Painter::Saver saver(painter_);
  painter_.ClipTo(layer.clip);
  if (!layer.covered) painter_.Fill(layer.clip, ResolveColor(control.BackColor()));
  painter_.Translate(layer.box.x0, layer.box.y0);
  ElementPainter elements(painter_, layouts_);
  for (auto it = layer.elements.rbegin(); it != layer.elements.rend(); ++it) elements.Paint(**it);
}

}  // namespace zel::ui
