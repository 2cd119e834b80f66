// A text label; an auto-sized one resizes to its text whenever its caption or font is set.
#pragma once

#include <string>

#include "ui/core/element.h"
#include "ui/data/color.h"
#include "ui/text/font.h"

namespace zel::ui {

enum class BackStyle : uint8_t { kTransparent, kOpaque };
enum class Alignment : uint8_t { kLeft, kRight, kCenter };

class LabelElement : public Element {
 public:
  LabelElement(Surface& surface, std::string_view name, int index);

  void Accept(ElementVisitor& visitor) const override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v);

  Color ForeColor() const { return fore_color_; }
  void SetForeColor(Color v);
  Color BackColor() const { return back_color_; }
  void SetBackColor(Color v);
  BackStyle GetBackStyle() const { return back_style_; }
  void SetBackStyle(BackStyle v);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment v);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool v);
  const ui::Font& GetFont() const { return font_; }
  void SetFont(ui::Font v);
  const std::string& ToolTipText() const override { return tool_tip_text_; }
  void SetToolTipText(std::string v) { tool_tip_text_ = std::move(v); }
  const std::string& ToolTipDescription() const override { return tool_tip_description_; }
  void SetToolTipDescription(std::string v) { tool_tip_description_ = std::move(v); }

  // A hidden copy of the template's current values.
  void CopyFrom(const LabelElement& other);

 private:
  void FitToText();

  std::string caption_;
  Color fore_color_ = kSysWindowText;
  Color back_color_ = 0x8000000Fu;  // system button face
  BackStyle back_style_ = BackStyle::kOpaque;
  Alignment alignment_ = Alignment::kLeft;
  bool auto_size_ = false;
  ui::Font font_;
  std::string tool_tip_text_;
  std::string tool_tip_description_;
};

}  // namespace zel::ui
