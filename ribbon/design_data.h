// The templates of the 33 element families as the control is designed.
#pragma once

#include <span>

#include "ui/core/element.h"
#include "ui/core/label_element.h"
#include "ui/data/color.h"
#include "ui/text/font.h"

namespace zel {

struct TemplateDesign {
  const char* family;
  ui::ElementKind kind;
  float left, top, width, height;
  bool visible;
  bool stretch;  // images
  // Labels only:
  const char* caption = "";
  ui::BackStyle back_style = ui::BackStyle::kOpaque;
  bool auto_size = false;
  ui::Alignment alignment = ui::Alignment::kLeft;
  ui::Color fore_color = ui::kSysWindowText;
  float font_size = 0;  // 0: the platform's default font
};

// In the order the design lists them (the order of RibbonElements' members).
std::span<const TemplateDesign> RibbonDesign();

// Applies the design to the templates registered on the surface.
void ApplyRibbonDesign(ui::Surface& surface);

}  // namespace zel
