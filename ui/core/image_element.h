// An image piece: a picture drawn at its own size, or scaled to the element when stretched.
#pragma once

#include "ui/core/element.h"
#include "ui/pictures/picture.h"

namespace zel::ui {

// How an image's picture is drawn: as it is; dimmed (grey and faded, for something that
// cannot be used now); or deepened (its colours pulled away from white, for a frame that marks
// something as on).
enum class PictureLook : uint8_t { kNormal, kDimmed, kDeepened };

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

  PictureLook Look() const { return look_; }
  void SetLook(PictureLook v);

  // A line across the image this many twips below its top, in the colour of the picture's
  // top edge, so a frame drawn from the picture can be divided in two; 0 for none.
  float Divider() const { return divider_; }
  void SetDivider(float twips);

  // A hidden copy of the template's current values.
  void CopyFrom(const ImageElement& other);

 private:
  PicturePtr picture_;
  bool stretch_ = false;
  PictureLook look_ = PictureLook::kNormal;
  float divider_ = 0;
};

}  // namespace zel::ui
