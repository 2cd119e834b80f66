// Dresses a control's element templates in one of the three themes.
#pragma once

#include <cstdint>
#include <vector>

#include "skins/color_scheme.h"
#include "skins/resource_picture.h"
#include "ui/core/user_control.h"
#include "ui/data/color.h"

namespace zel::skins {

// The caption colours the tab code applies to its tabs; 0 until a theme is applied.
struct TabColors {
  ui::Color tab_text = 0;
  ui::Color active_tab_text = 0;
};

// Sets the theme's six colours (the Cat_Caption and Button_Caption templates, `tab_colors`,
// the control's BackColor and ForeColor), then loads the 26 catalogue pictures in order onto
// index 0 of their image families on the control's surface. A failed picture load leaves at
// once: the pictures before it stay, the rest keep their previous ones. A theme outside 0-2
// raises ui::kErrSubscriptOutOfRange before anything changes; a missing family raises
// ui::kErrObjectNotSet and one of the wrong kind ui::kErrTypeMismatch. In the dark scheme the
// colours and tones are the theme's dark ones, and the theme's 26 dark pieces are loaded over
// the light ones after them, so a light ribbon never reads a dark picture.
void ApplyTheme(ui::UserControl& control, TabColors& tab_colors, int16_t theme,
                const ResourcePictureLoader& loader, ColorScheme scheme = ColorScheme::kLight);

// The pictures of the 26 templates, in catalogue order, as a theme left them.
using TemplatePictures = std::vector<ui::PicturePtr>;
TemplatePictures PicturesOf(const ui::UserControl& control);
// What ApplyTheme does with pictures already loaded (PicturesOf after it): the colours and
// tones of `theme` in `scheme`, and the pictures back on their templates, without a load.
void Redress(ui::UserControl& control, TabColors& tab_colors, int16_t theme, ColorScheme scheme,
             const TemplatePictures& pictures);

}  // namespace zel::skins
