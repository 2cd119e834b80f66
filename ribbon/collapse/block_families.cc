/*
 * Gathers the block and button families into lists shared by parking a block and copying it into
 * its popup; a family left out would stay behind in the panel and be missing there.
 */
#include "ribbon/collapse/block_families.h"

namespace zel {
std::vector<ui::FamilyBase*> CategoryFamilies(RibbonElements& e) {
  return {&e.Cat_Dlg_over,  &e.Cat_Dlg_on,   &e.Cat_Dlg,       &e.CatMouse,
          &e.Cat_Caption,   &e.Cat_Right_on, &e.Cat_Center_on, &e.Cat_Left_on,
          &e.Cat_Right_off, &e.Cat_Left_off, &e.Cat_Center_off};
}

std::vector<ui::FamilyBase*> ButtonFamilies(RibbonElements& e) {
  return {&e.ButMouse,           &e.Glip_on,           &e.Glip_off,    &e.Button_left_over,
          &e.Button_center_over, &e.Button_right_over, &e.Button_Icon, &e.Button_Caption,
          &e.Button_right,       &e.Button_center,     &e.Button_left};
}

}  // namespace zel
