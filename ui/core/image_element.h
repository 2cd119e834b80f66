// An image piece: a picture drawn at its own size, or scaled to the element when stretched.
#pragma once

#include <optional>

#include "ui/core/element.h"
#include "ui/data/color.h"
#include "ui/pictures/picture.h"

namespace zel::ui {

// How an image's picture is drawn: as it is; dimmed (grey and faded, for something that
// cannot be used now); or deepened (its colours pulled away from white, for a frame that marks
// something as on).
enum class PictureLook : uint8_t { kNormal, kDimmed, kDeepened };

// The two colours a piece drawn in greys shows in: its white as `light`, its black as `dark`
// and every grey between them in between, so one drawing serves every state and theme.
struct Tone {
  Color light = 0;
  Color dark = 0;
  bool operator==(const Tone&) const = default;
};

// Which part of an image is drawn: all of it, or only what lies above or below a row (the
// part of a split button under the pointer).
enum class LitPart : uint8_t { kWhole, kAbove, kBelow };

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

  // Unset: the picture's own colours.
  const std::optional<Tone>& GetTone() const { return tone_; }
  void SetTone(std::optional<Tone> tone);

  LitPart GetLitPart() const { return lit_part_; }
  // Twips below the image's top where the part above ends and the part below begins.
  float LitSplit() const { return lit_split_; }
  void SetLitPart(LitPart part, float split = 0);

  // Whether the picture is drawn mirrored on a mirrored surface: true for the pieces a
  // control is framed with, false for a picture that must read the same either way (an icon).
  bool Mirrorable() const { return mirrorable_; }
  void SetMirrorable(bool v);

  // A hidden copy of the template's current values.
  void CopyFrom(const ImageElement& other);

 private:
  PicturePtr picture_;
  bool stretch_ = false;
  PictureLook look_ = PictureLook::kNormal;
  float divider_ = 0;
  std::optional<Tone> tone_;
  LitPart lit_part_ = LitPart::kWhole;
  float lit_split_ = 0;
  bool mirrorable_ = true;
};

}  // namespace zel::ui
