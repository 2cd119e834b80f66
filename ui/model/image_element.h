// An image piece: a picture drawn at its own size, or scaled to the element when stretched.
#pragma once

#include "ui/model/element.h"
#include "ui/model/picture.h"

namespace zel::ui {

class ImageElement : public Element {
 public:
  ImageElement(Surface& surface, std::string_view name, int index);

  void Accept(ElementVisitor& visitor) const override;

  const PicturePtr& Picture() const { return picture_; }
  // A non-stretched image takes the picture's size (pixels x 15); an empty picture leaves
  // the size as it is.
  void SetPicture(PicturePtr picture);

  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);

  // A hidden copy of the template's current values.
  void CopyFrom(const ImageElement& other);

 private:
  PicturePtr picture_;
  bool stretch_ = false;
};

}  // namespace zel::ui
