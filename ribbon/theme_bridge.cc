// The control's side of theming: the skins library dresses the templates by the catalogue's
// target names and loads pictures through temporary files.
#include "ribbon/ribbon_control.h"
#include "ribbon/ribbon_impl.h"

namespace zel {

void ZelRibbon::Impl::ApplyTheme(int16_t theme) {
  dressings_.Forget();
  skins::ApplyTheme(*control_, tab_colors_, theme, picture_loader_, color_scheme_);
  dressings_.Keep(color_scheme_, {theme, picture_loader_.Scale(), skins::PicturesOf(*control_)});
}

ui::PicturePtr ZelRibbon::Impl::LoadBackground() const {
  return picture_loader_.LoadBackground(Theme_);
}

}  // namespace zel
