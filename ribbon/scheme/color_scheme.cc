// Switching the colour scheme: the theme applied is dressed again in the new one, from the
// pictures kept when each scheme was last loaded for it.
#include "ribbon/ribbon_control.h"
#include "ribbon/ribbon_impl.h"

namespace zel {

void ZelRibbon::Impl::SetColorScheme(ColorScheme scheme) {
  if (scheme != ColorScheme::kLight && scheme != ColorScheme::kDark) scheme = ColorScheme::kLight;
  if (scheme == color_scheme_) return;
  color_scheme_ = scheme;
  // Before the first theme (or with a stored theme that is none) there is nothing to dress:
  // the next SetTheme dresses in this scheme.
  const bool dressed = tab_colors_.tab_text != 0 || tab_colors_.active_tab_text != 0;
  if (!dressed || Theme_ < kThemeBlack || Theme_ > kThemeSilver) return;
  const SchemeDressing* kept = dressings_.Find(scheme, Theme_, picture_loader_.Scale());
  if (kept == nullptr) {
    // The other scheme's pictures stay kept for the way back.
    std::optional<SchemeDressing> other;
    const ColorScheme before =
        scheme == ColorScheme::kDark ? ColorScheme::kLight : ColorScheme::kDark;
    if (const SchemeDressing* b = dressings_.Find(before, Theme_, picture_loader_.Scale())) {
      other = *b;
    }
    ApplyTheme(Theme_);
    if (other) dressings_.Keep(before, *other);
    return;
  }
  skins::Redress(*control_, tab_colors_, Theme_, scheme, kept->pictures);
}

}  // namespace zel
