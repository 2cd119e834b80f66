/*
 * Paints elements through a Painter and tells which pixels an element can touch. Both work by
 * double dispatch: Accept calls back the Visit overload for the element's kind. AreaOf and the
 * painting overloads start from the same ToPixelRect box, and have to stay in step when either
 * changes.
 */
#include "ui/pixels/element_painter.h"

#include "ui/model/element.h"
#include "ui/model/font_face.h"
#include "ui/model/image_element.h"
#include "ui/model/label_element.h"
#include "ui/model/text_shaper.h"
#include "ui/pixels/painter.h"
#include "ui/pixels/renderer.h"
#include "ui/pixels/system_colors.h"
#include "ui/pixels/text_layouts.h"

namespace zel::ui {
namespace {

// Where a line starts inside a label `box_width` pixels wide.
int AlignOffset(Alignment alignment, int box_width, int line_width) {
  switch (alignment) {
    case Alignment::kLeft:
      return 0;
    case Alignment::kRight:
      return box_width - line_width;
    case Alignment::kCenter:
      // A line of 103 pixels in a box of 100 starts at -2: the shift rounds -1.5 down, where a
      // division would give -1.
      return (box_width - line_width) >> 1;  // floor, also when the line is wider
  }
  return 0;
}

class AreaVisitor final : public ElementVisitor {
 public:
  PaintedArea area;

  void Visit(const ImageElement& image) override {
    const Picture* picture = image.Picture().get();
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
    const PixelRect bounds = ToPixelRect(image.GetBounds());
    const bool opaque = !picture->HasTransparency();
    if (image.Stretch()) {
      area = {bounds, opaque};
      return;
    }
    const PixelRect drawn{bounds.x0, bounds.y0, bounds.x0 + picture->Width(),
                          bounds.y0 + picture->Height()};
    // An unstretched picture covers no more than its own size: 40 pixels wide in a box of 30 it
    // covers 30, in a box of 50 only 40.
    area = {bounds.Intersect(drawn), opaque};
  }

  // Opacity stays at its default here, even for a label with an opaque back style.
  void Visit(const LabelElement& label) override { area = {ToPixelRect(label.GetBounds())}; }
};

}  // namespace

PaintedArea AreaOf(const Element& element) {
  AreaVisitor visitor;
  element.Accept(visitor);
  return visitor.area;
}

void ElementPainter::Paint(const Element& element) { element.Accept(*this); }

void ElementPainter::Visit(const ImageElement& image) {
  const Picture* picture = image.Picture().get();
  if (!picture) return;
  const PixelRect box = ToPixelRect(image.GetBounds());
  // Puts the clip back on every return below, so that one element's box does not narrow the next
  // one's drawing.
  Painter::Saver saver(painter_);
  painter_.ClipTo(box);
  if (painter_.ClipEmpty()) return;
  if (image.Stretch()) {
    painter_.DrawPictureScaled(*picture, box);
  } else {
    painter_.DrawPicture(*picture, box.x0, box.y0);
  }
}

void ElementPainter::Visit(const LabelElement& label) {
  const PixelRect box = ToPixelRect(label.GetBounds());
  Painter::Saver saver(painter_);
  painter_.ClipTo(box);
  if (painter_.ClipEmpty()) return;
  // The background comes before the text and is filled even when there is no caption or no shaped
  // text.
  if (label.GetBackStyle() == BackStyle::kOpaque) {
    painter_.Fill(box, ResolveColor(label.BackColor()));
  }
  if (label.Caption().empty()) return;
  const TextLayout& layout = layouts_.For(label);
  if (!layout.shaped) return;
  const ShapedText& text = *layout.shaped;
  const uint32_t ink = ResolveColor(label.ForeColor());
  for (size_t i = 0; i < text.lines.size(); ++i) {
    // With a box top of 10, a line height of 16 and an ascender of 12, the third line has its
    // baseline at 10 + 32 + 12 = 54.
    const int baseline =
        box.y0 + static_cast<int>(i) * text.face->LineHeightPx() + text.face->AscenderPx();
    const int x = box.x0 + AlignOffset(label.GetAlignment(), box.Width(), text.lines[i].width_px);
    painter_.DrawTextLine(text.lines[i], x, baseline, ink);
  }
}

}  // namespace zel::ui
