/*
 * CaptionInk walks the laid-out lines as the element painter does, and both take x from
 * AlignOffset over DrawnAlignment, so a change to either function moves the drawn text and its
 * reported ink together.
 */
#include "ui/render/caption_ink.h"

#include <exception>
#include <memory>

#include "ui/core/surface.h"
#include "ui/render/caption_lines.h"
#include "ui/render/glyph_run.h"
#include "ui/render/renderer.h"

namespace zel::ui {

int AlignOffset(Alignment alignment, int box_width, int line_width) {
  switch (alignment) {
    case Alignment::kLeft:
      return 0;
    case Alignment::kRight:
      return box_width - line_width;
    case Alignment::kCenter:
      // A line of 13 in a box of 10 gives -3 >> 1 = -2, where -3 / 2 would give -1.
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
  std::shared_ptr<const CaptionLayout> text;
  try {
    text = LayCaption(label.GetFont(), label.Caption(), scale);
  } catch (const std::exception&) {
    return {};  // drawn without text too
  }
  if (!text) return {};
  const PixelBox box = ToPixelBox(label.DrawnBounds(), scale);
  PixelBox ink;
  for (const CaptionLine& line : text->lines) {
    const int x = box.x0 + AlignOffset(DrawnAlignment(label), box.Width(), line.width_px);
    ink = ink.Union(LineInk(line.glyphs, x, box.y0 + line.baseline));
  }
  // The painter clips a caption to its label.
  return ink.Empty() ? PixelBox{} : ink.Intersect(box);
}

}  // namespace zel::ui
