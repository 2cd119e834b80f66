/*
 * Builds all the ribbon's families on one surface, each under the name by which the design table
 * and the surface lookup find it again.
 */
#include "ribbon/elements.h"

namespace zel {

using ui::FamilyShape;

// C++ builds members in the order the struct declares them, whatever the order here, so a change
// of stacking belongs in the header. Each string must equal the family text of its row in the
// design table. The three Barra families are marked single; the others take the default shape.
RibbonElements::RibbonElements(ui::Surface& s)
    : ButMouse(s, "ButMouse"),
      Glip_on(s, "Glip_on"),
      Glip_off(s, "Glip_off"),
      Button_left_over(s, "Button_left_over"),
      Button_center_over(s, "Button_center_over"),
      Button_right_over(s, "Button_right_over"),
      Cat_Dlg_over(s, "Cat_Dlg_over"),
      Cat_Dlg_on(s, "Cat_Dlg_on"),
      Cat_Dlg(s, "Cat_Dlg"),
      Button_Icon(s, "Button_Icon"),
      Button_Caption(s, "Button_Caption"),
      Button_right(s, "Button_right"),
      Button_center(s, "Button_center"),
      Button_left(s, "Button_left"),
      TabMouse(s, "TabMouse"),
      Tab_caption(s, "Tab_caption"),
      Tab_right(s, "Tab_right"),
      Tab_center(s, "Tab_center"),
      Tab_left(s, "Tab_left"),
      Tab_left_over(s, "Tab_left_over"),
      Tab_center_over(s, "Tab_center_over"),
      Tab_right_over(s, "Tab_right_over"),
      CatMouse(s, "CatMouse"),
      Cat_Caption(s, "Cat_Caption"),
      Cat_Right_on(s, "Cat_Right_on"),
      Cat_Center_on(s, "Cat_Center_on"),
      Cat_Left_on(s, "Cat_Left_on"),
      Cat_Right_off(s, "Cat_Right_off"),
      Cat_Left_off(s, "Cat_Left_off"),
      Cat_Center_off(s, "Cat_Center_off"),
      BarraLeft(s, "BarraLeft", FamilyShape::kSingle),
      BarraRight(s, "BarraRight", FamilyShape::kSingle),
      Barra2(s, "Barra2", FamilyShape::kSingle) {}

}  // namespace zel
