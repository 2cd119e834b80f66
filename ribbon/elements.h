// The ribbon's 33 element families, declared in the order of the design data so that later
// families lie above earlier ones when the control is created.
#pragma once

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"

namespace zel {

struct RibbonElements {
  explicit RibbonElements(ui::Surface& surface);

  ui::LabelFamily ButMouse;
  ui::ImageFamily Glip_on;
  ui::ImageFamily Glip_off;
  ui::ImageFamily Button_left_over;
  ui::ImageFamily Button_center_over;
  ui::ImageFamily Button_right_over;
  ui::ImageFamily Cat_Dlg_over;
  ui::ImageFamily Cat_Dlg_on;
  ui::ImageFamily Cat_Dlg;
  ui::ImageFamily Button_Icon;
  ui::LabelFamily Button_Caption;
  ui::ImageFamily Button_right;
  ui::ImageFamily Button_center;
  ui::ImageFamily Button_left;
  ui::LabelFamily TabMouse;
  ui::LabelFamily Tab_caption;
  ui::ImageFamily Tab_right;
  ui::ImageFamily Tab_center;
  ui::ImageFamily Tab_left;
  ui::ImageFamily Tab_left_over;
  ui::ImageFamily Tab_center_over;
  ui::ImageFamily Tab_right_over;
  ui::LabelFamily CatMouse;
  ui::LabelFamily Cat_Caption;
  ui::ImageFamily Cat_Right_on;
  ui::ImageFamily Cat_Center_on;
  ui::ImageFamily Cat_Left_on;
  ui::ImageFamily Cat_Right_off;
  ui::ImageFamily Cat_Left_off;
  ui::ImageFamily Cat_Center_off;
  // Single elements: the ribbon background, never copied.
  ui::ImageFamily BarraLeft;
  ui::ImageFamily BarraRight;
  ui::ImageFamily Barra2;
};

}  // namespace zel
