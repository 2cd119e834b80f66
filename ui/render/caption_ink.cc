#include "ui/render/caption_ink.h"

#include <exception>
#include <memory>

#include "ui/core/surface.h"
#include "ui/render/glyph_run.h"
#include "ui/render/renderer.h"
#include "ui/text/font_face.h"
#include "ui/text/text_shaper.h"

namespace zel::ui {

int AlignOffset(Alignment alignment, int box_width, int line_width) {
  switch (alignment) {
    case Alignment::kLeft:
      return 0;
    case Alignment::kRight:
      return box_width - line_width;
    case Alignment::kCenter:
      return (box_width - line_width) >> 1;  // floor, also when the line is wider
  }
  return 0;
}

Alignment DrawnAlignment(const LabelElement& label) {
  if (!label.Owner().Mirrored()) return label.GetAlignment();
  switch (label.GetAlignment()) {
    case Alignment::kLeft:
      return Alignment::kRight;
    case Alignment::kRight:
      return Alignment::kLeft;
    case Alignment::kCenter:
      break;
  }
  return Alignment::kCenter;
}

PixelBox CaptionInk(const LabelElement& label, double scale) {
  if (label.Caption().empty()) return {};
  std::shared_ptr<const ShapedText> text;
  try {
    text = ShapeText(ScaledFont(label.GetFont(), scale), label.Caption());
  } catch (const std::exception&) {
    return {};  // drawn without text too
  }
  if (!text) return {};
  const PixelBox box = ToPixelBox(label.DrawnBounds(), scale);
  PixelBox ink;
  for (size_t i = 0; i < text->lines.size(); ++i) {
    const int baseline =
        box.y0 + static_cast<int>(i) * text->face->LineHeightPx() + text->face->AscenderPx();
    const int x = box.x0 + AlignOffset(DrawnAlignment(label), box.Width(), text->lines[i].width_px);
    ink = ink.Union(LineInk(text->lines[i], x, baseline));
  }
  // The painter clips a caption to its label.
  return ink.Empty() ? PixelBox{} : ink.Intersect(box);
}

}  // namespace zel::ui
