// What each kind of element paints: where its pixels go, and drawing them through a painter.
#pragma once

#include "ui/core/element_visitor.h"
#include "ui/render/framebuffer.h"

namespace zel::ui {

class Element;
class Painter;
class TextLayouts;

// The pixels, relative to the element's control, that an element can paint (for an image,
// where its picture lands; empty when it has none), and whether it paints every one of them
// opaquely.
struct PaintedArea {
  PixelBox area;
  bool opaque = false;
};
PaintedArea AreaOf(const Element& element, double scale);

// Paints elements at the painter's origin (the top-left of their control) inside its clip.
class ElementPainter final : public ElementVisitor {
 public:
  ElementPainter(Painter& painter, TextLayouts& layouts) : painter_(painter), layouts_(layouts) {}

  void Paint(const Element& element);

  void Visit(const ImageElement& image) override;
  void Visit(const LabelElement& label) override;

 private:
  void PaintDivider(const ImageElement& image, const PixelBox& box);
  // The frame row `twips` below the top of an image at `box`.
  int Row(float twips, const PixelBox& box) const;
  // Whole pixels at the painter's scale.
  int DividerThickness() const;

  Painter& painter_;
  TextLayouts& layouts_;
};

}  // namespace zel::ui
