#include "ui/core/label_element.h"

#include "ui/core/element_visitor.h"
#include "ui/core/surface.h"
#include "ui/text/text.h"

namespace zel::ui {

LabelElement::LabelElement(Surface& surface, std::string_view name, int index)
    : Element(surface, ElementKind::kLabel, name, index) {}

void LabelElement::Accept(ElementVisitor& visitor) const { visitor.Visit(*this); }

void LabelElement::SetCaption(std::string v) {
  if (v != caption_) {
    Invalidate();
    caption_ = std::move(v);
  }
  if (auto_size_) FitToText();
  Invalidate();
}

void LabelElement::FitToText() {
  const TextExtent extent = Owner().Measurer().Measure(font_, caption_);
  Bounds b = GetBounds();
  b.width = extent.width;
  b.height = extent.height;
  SetBounds(b);
}

void LabelElement::SetForeColor(Color v) {
  if (v == fore_color_) return;
  fore_color_ = v;
  Invalidate();
}

void LabelElement::SetBackColor(Color v) {
  if (v == back_color_) return;
  back_color_ = v;
  Invalidate();
}

void LabelElement::SetBackStyle(BackStyle v) {
  if (v == back_style_) return;
  back_style_ = v;
  Invalidate();
}

void LabelElement::SetAlignment(Alignment v) {
  if (v == alignment_) return;
  alignment_ = v;
  Invalidate();
}

// Turning AutoSize on does not resize by itself: the label fits its text at the next caption
// or font change, so design-time geometry survives until then.
void LabelElement::SetAutoSize(bool v) { auto_size_ = v; }

void LabelElement::SetFont(ui::Font v) {
  Invalidate();
  font_ = std::move(v);
  if (auto_size_) FitToText();
  Invalidate();
}

void LabelElement::CopyFrom(const LabelElement& other) {
  CopyCommonFrom(other);
  caption_ = other.caption_;
  fore_color_ = other.fore_color_;
  back_color_ = other.back_color_;
  back_style_ = other.back_style_;
  alignment_ = other.alignment_;
  auto_size_ = other.auto_size_;
  font_ = other.font_;
  tool_tip_text_ = other.tool_tip_text_;
  tool_tip_description_ = other.tool_tip_description_;
}

}  // namespace zel::ui
