// The toolkit side of a ZelRibbon, for the library, its tools and its tests: the control a
// host form holds and a window routes input to, its element families, its theme colours and
// where its skin pictures come from. Not installed: embedding programs see only
// zelribbon/zel_ribbon.h.
#pragma once

#include <utility>

#include "ribbon/elements.h"
#include "ribbon/family_groups.h"
#include "ribbon/items/item_states.h"
#include "ribbon/keyboard/keyboard.h"
#include "skins/resource_picture.h"
#include "skins/theme.h"
#include "ui/core/overlay_mark.h"
#include "ui/core/user_control.h"
#include "zelribbon/zel_ribbon.h"

namespace zel {

class RibbonControl : public ui::UserControl {
 public:
  explicit RibbonControl(ZelRibbon& owner) : elements(GetSurface()), owner_(owner) {}

  static RibbonControl& Of(ZelRibbon& ribbon) { return *ribbon.control_; }
  static const RibbonControl& Of(const ZelRibbon& ribbon) { return *ribbon.control_; }

  RibbonElements elements;
  RibbonGroups groups{elements};
  skins::TabColors tab_colors;
  skins::ResourcePictureLoader picture_loader;
  KeyboardState keyboard;
  ItemMap items;

  ui::OverlayMarks Overlay() const override { return owner_.Overlay(); }

 protected:
  void OnResize() override { owner_.UserControl_Resize(); }

 private:
  ZelRibbon& owner_;
};

inline ui::UserControl& ControlOf(ZelRibbon& ribbon) { return RibbonControl::Of(ribbon); }
inline const ui::UserControl& ControlOf(const ZelRibbon& ribbon) {
  return RibbonControl::Of(ribbon);
}
inline const RibbonElements& ElementsOf(const ZelRibbon& ribbon) {
  return RibbonControl::Of(ribbon).elements;
}
// Tests inject failing system calls or resources here.
inline void SetPictureLoader(ZelRibbon& ribbon, skins::ResourcePictureLoader loader) {
  RibbonControl::Of(ribbon).picture_loader = std::move(loader);
}

// Dresses the templates again through the current picture loader, as after a change of its
// scale; the buttons built take the new pictures at the next Refresh.
inline void ReapplyTheme(ZelRibbon& ribbon) {
  RibbonControl& control = RibbonControl::Of(ribbon);
  skins::ApplyTheme(control, control.tab_colors, ribbon.Theme(), control.picture_loader);
}

RibbonElementsView ViewsOf(const RibbonElements& elements);

}  // namespace zel
