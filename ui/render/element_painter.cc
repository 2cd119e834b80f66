#include "ui/render/element_painter.h"

#include <algorithm>
#include <cmath>

#include "ui/core/element.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"
#include "ui/render/caption_ink.h"
#include "ui/render/caption_lines.h"
#include "ui/render/mirrored_pictures.h"
#include "ui/render/painter.h"
#include "ui/render/picture_look.h"
#include "ui/render/piece_fit.h"
#include "ui/render/renderer.h"
#include "ui/render/system_colors.h"
#include "ui/render/text_layouts.h"

namespace zel::ui {
namespace {

// The size a non-stretched picture takes at `scale`: its 1x size times the scale.
int Scaled(int size, double scale) {
  return scale == 1 ? size : static_cast<int>(std::lround(size * scale));
}

bool DrawnMirrored(const ImageElement& image) {
  return image.Mirrorable() && image.Owner().Mirrored();
}

// Where a picture drawn at its own size starts: at the box's left edge, or, mirrored, so that
// it ends at the box's right edge, as its left edge was placed.
int PictureLeft(const ImageElement& image, const PixelBox& box, double scale) {
  if (image.Stretch() || !image.Owner().Mirrored()) return box.x0;
  return box.x1 - Scaled(image.Picture()->Width(), scale);
}

class AreaVisitor final : public ElementVisitor {
 public:
  explicit AreaVisitor(double scale) : scale_(scale) {}

  PaintedArea area;

  void Visit(const ImageElement& image) override {
    const Picture* picture = image.Picture().get();
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
    const PixelBox bounds = ToPixelBox(image.DrawnBounds(), scale_);
    // What is drawn at another scale is the drawing chosen for it, which may differ.
    // A dimmed picture lets what lies under it show through.
    // So does a picture drawn on one side of its divider only.
    const bool opaque =
        image.Look() != PictureLook::kDimmed && image.GetLitPart() == LitPart::kWhole &&
        (scale_ == 1 ? picture->IsOpaque() : picture->BestFor(scale_).pixels->IsOpaque());
    if (image.Stretch()) {
      area = {bounds, opaque};
      return;
    }
    const int left = PictureLeft(image, bounds, scale_);
    const PixelBox drawn{left, bounds.y0, left + Scaled(picture->Width(), scale_),
                         bounds.y0 + Scaled(picture->Height(), scale_)};
    area = {bounds.Intersect(scale_ == 1 ? drawn : FittedBox(drawn, bounds)), opaque};
  }

  void Visit(const LabelElement& label) override {
    area = {ToPixelBox(label.DrawnBounds(), scale_)};
  }

 private:
  double scale_;
};

}  // namespace

PaintedArea AreaOf(const Element& element, double scale) {
  AreaVisitor visitor(scale);
  element.Accept(visitor);
  return visitor.area;
}

void ElementPainter::Paint(const Element& element) { element.Accept(*this); }

void ElementPainter::Visit(const ImageElement& image) {
  if (!image.Picture()) return;
  const PixelBox box = painter_.ToPixels(image.DrawnBounds());
  Painter::Saver saver(painter_);
  painter_.ClipTo(box);
  if (image.GetLitPart() != LitPart::kWhole) {
    // Either part keeps the divider as its edge.
    const int y = Row(image.LitSplit(), box);
    painter_.ClipTo(image.GetLitPart() == LitPart::kAbove
                        ? PixelBox{box.x0, box.y0, box.x1, y + DividerThickness()}
                        : PixelBox{box.x0, y, box.x1, box.y1});
  }
  if (painter_.ClipEmpty()) return;
  const PicturePtr& picture =
      DrawnMirrored(image) ? MirroredPicture(image.Picture()) : image.Picture();
  const PixelBox dest{PictureLeft(image, box, painter_.Scale()), box.y0, box.x1, box.y1};
  painter_.DrawImage(picture, dest, image.Stretch(), image.Look(), image.GetTone());
  if (image.Divider() > 0) PaintDivider(image, box);
}

int ElementPainter::DividerThickness() const {
  return std::max(1, static_cast<int>(std::lround(painter_.Scale())));
}

int ElementPainter::Row(float twips, const PixelBox& box) const {
  return box.y0 + static_cast<int>(std::lround(twips * painter_.Scale() / kTwipsPerPixel));
}

// Across the element, whole pixels thick at the painter's scale, in the colour of the middle of
// the picture's top row: the frame's own edge colour.
void ElementPainter::PaintDivider(const ImageElement& image, const PixelBox& box) {
  const Picture& picture = *image.Picture();
  if (picture.Width() <= 0 || picture.Height() <= 0) return;
  uint32_t edge = picture.At(picture.Width() / 2, 0);
  if (image.GetTone()) edge = PixelInTone(edge, *image.GetTone());
  edge = PixelInLook(edge, image.Look());
  if ((edge >> 24) == 0) return;
  const int y = Row(image.Divider(), box);
  painter_.Fill({box.x0, y, box.x1, y + DividerThickness()}, edge | 0xFF000000u);
}

void ElementPainter::Visit(const LabelElement& label) {
  const PixelBox box = painter_.ToPixels(label.DrawnBounds());
  Painter::Saver saver(painter_);
  painter_.ClipTo(box);
  if (painter_.ClipEmpty()) return;
  if (label.GetBackStyle() == BackStyle::kOpaque) {
    painter_.Fill(box, ResolveColor(label.BackColor()));
  }
  if (label.Caption().empty()) return;
  const TextLayout& layout = layouts_.For(label, painter_.Scale());
  if (!layout.lines) return;
  const uint32_t ink = ResolveColor(label.ForeColor());
  for (const CaptionLine& line : layout.lines->lines) {
    const int x = box.x0 + AlignOffset(DrawnAlignment(label), box.Width(), line.width_px);
    painter_.DrawTextLine(line.glyphs, x, box.y0 + line.baseline, ink);
  }
}

}  // namespace zel::ui
