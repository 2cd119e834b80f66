// The toolkit side of a ZelRibbon, for the library, its tools and its tests: the control a
// host form holds and a window routes input to, its element families, its theme colours and
// where its skin pictures come from. Not installed: embedding programs see only
// zelribbon/zel_ribbon.h.
#pragma once

#include <utility>

#include "ribbon/elements.h"
#include "ribbon/ribbon_impl.h"
#include "skins/resource_picture.h"
#include "skins/theme.h"
#include "skins/tooltip_colors.h"
#include "ui/core/overlay_mark.h"
#include "ui/core/user_control.h"
#include "zelribbon/zel_ribbon.h"

namespace zel {

class RibbonControl : public ui::UserControl {
 public:
  explicit RibbonControl(ZelRibbon::Impl& owner) : owner_(owner) {}

  static RibbonControl& Of(ZelRibbon& ribbon) { return *ZelRibbon::Impl::Of(ribbon).control_; }
  static const RibbonControl& Of(const ZelRibbon& ribbon) {
    return *ZelRibbon::Impl::Of(ribbon).control_;
  }

  ui::OverlayMarks Overlay() const override { return owner_.Overlay(); }
  ui::TooltipColors TipColors() const override {
    return skins::TooltipColorsOf(owner_.Theme_, owner_.color_scheme_);
  }

 protected:
  void OnResize() override { owner_.UserControl_Resize(); }

 private:
  ZelRibbon::Impl& owner_;
};

inline ui::UserControl& ControlOf(ZelRibbon& ribbon) { return RibbonControl::Of(ribbon); }
inline const ui::UserControl& ControlOf(const ZelRibbon& ribbon) {
  return RibbonControl::Of(ribbon);
}
inline const RibbonElements& ElementsOf(const ZelRibbon& ribbon) {
  return ZelRibbon::Impl::Of(ribbon).elements_;
}
// Tests inject failing system calls or resources here.
inline void SetPictureLoader(ZelRibbon& ribbon, skins::ResourcePictureLoader loader) {
  ZelRibbon::Impl::Of(ribbon).dressings_.Forget();
  ZelRibbon::Impl::Of(ribbon).picture_loader_ = std::move(loader);
}

// Dresses the templates again through the current picture loader, as after a change of its
// scale; the buttons built take the new pictures at the next Refresh.
inline void ReapplyTheme(ZelRibbon& ribbon) {
  ZelRibbon::Impl& impl = ZelRibbon::Impl::Of(ribbon);
  impl.dressings_.Forget();
  skins::ApplyTheme(*impl.control_, impl.tab_colors_, impl.Theme_, impl.picture_loader_,
                    impl.color_scheme_);
}

RibbonElementsView ViewsOf(const RibbonElements& elements);

}  // namespace zel
