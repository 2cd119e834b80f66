// What a layer above the model does with each kind of element (paint it, say where it paints).
// A new kind of element adds its Visit here, and the compiler then names every place that has
// to learn about it.
#pragma once

namespace zel::ui {

class ImageElement;
class LabelElement;

class ElementVisitor {
 public:
  virtual void Visit(const ImageElement& image) = 0;
  virtual void Visit(const LabelElement& label) = 0;

 protected:
  ~ElementVisitor() = default;
};

}  // namespace zel::ui
