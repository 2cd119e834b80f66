/*
 * Holds an image element's picture and drawing settings, and marks the element for repaint when
 * one of them changes. Setting a picture also resizes the element to it unless stretching is on.
 * CopyFrom carries the settings from a template to a new member.
 */
#include "ui/core/image_element.h"

#include "ui/core/element_visitor.h"

namespace zel::ui {

ImageElement::ImageElement(Surface& surface, std::string_view name, int index)
    : Element(surface, ElementKind::kImage, name, index) {}

void ImageElement::Accept(ElementVisitor& visitor) const { visitor.Visit(*this); }

void ImageElement::SetPicture(PicturePtr picture) {
  Invalidate();
  picture_ = std::move(picture);
  if (picture_ && !stretch_) {
    Bounds b = GetBounds();
    b.width = static_cast<float>(picture_->Width()) * kTwipsPerPixel;
    b.height = static_cast<float>(picture_->Height()) * kTwipsPerPixel;
    SetBounds(b);
  }
  // Needed even after SetBounds, which returns early when the new picture has the old one's size.
  Invalidate();
}

void ImageElement::SetStretch(bool v) {
  if (v == stretch_) return;
  stretch_ = v;
  Invalidate();
}

void ImageElement::SetLook(PictureLook v) {
  if (v == look_) return;
  look_ = v;
  Invalidate();
}

void ImageElement::SetDivider(float twips) {
  if (twips == divider_) return;
  divider_ = twips;
  Invalidate();
}

void ImageElement::SetTone(std::optional<Tone> tone) {
  if (tone == tone_) return;
  tone_ = tone;
  Invalidate();
}

void ImageElement::SetMirrorable(bool v) {
  if (v == mirrorable_) return;
  mirrorable_ = v;
  Invalidate();
}

void ImageElement::SetLitPart(LitPart part, float split) {
  // A whole part ignores its split, so a call that differs only there causes no repaint.
  if (part == LitPart::kWhole) split = 0;
  if (part == lit_part_ && split == lit_split_) return;
  lit_part_ = part;
  lit_split_ = split;
  Invalidate();
}

void ImageElement::CopyFrom(const ImageElement& other) {
  // Hides the target first, so the plain assignments below need no Invalidate.
  CopyCommonFrom(other);
  picture_ = other.picture_;  // shared, never copied pixel by pixel
  stretch_ = other.stretch_;
  look_ = other.look_;
  divider_ = other.divider_;
  tone_ = other.tone_;
  lit_part_ = other.lit_part_;
  lit_split_ = other.lit_split_;
  mirrorable_ = other.mirrorable_;
}

}  // namespace zel::ui
