// The control's side of theming: the skins library loads pictures and colours by the
// catalogue's target names.
#include "ribbon/zel_ribbon.h"

namespace zel {

void ZelRibbon::ApplyTheme(int16_t theme) {
  // Wired to the skins library when it lands.
  (void)theme;
}

ui::PicturePtr ZelRibbon::LoadBackground() const { return nullptr; }

}  // namespace zel
