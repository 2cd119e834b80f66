// The pressed look of buttons and the click events of buttons and dialog launchers.
#include "ribbon/zel_ribbon.h"

namespace zel {

void ZelRibbon::ButMouse_MouseDown(int index) {
  elements_.Button_left_over(index).SetVisible(true);
  elements_.Button_center_over(index).SetVisible(true);
  elements_.Button_right_over(index).SetVisible(true);
  NotifyAccessible();
}

void ZelRibbon::ButMouse_MouseUp(int index) {
  elements_.Button_left_over(index).SetVisible(false);
  elements_.Button_center_over(index).SetVisible(false);
  elements_.Button_right_over(index).SetVisible(false);
  NotifyAccessible();
}

void ZelRibbon::ButMouse_Click(int index) {
  // Copies: the host's handler may rebuild the panel and unload these elements.
  const std::string id = elements_.ButMouse(index).Tag();
  const std::string caption = elements_.Button_Caption(index).Caption();
  Raise(ButtonClick, id, caption);
}

void ZelRibbon::CatDlgOver_Click(int index) {
  const std::string id = elements_.Cat_Caption(index).Tag();
  const std::string caption = elements_.Cat_Caption(index).Caption();
  Raise(CatClick, id, caption);
}

}  // namespace zel
