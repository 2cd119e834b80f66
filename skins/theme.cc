/*
 * Dresses a control by changing element 0 of its families: caption colours, frame tones and
 * pictures. ApplyTheme sets the colours first, then loads the light pictures, lays the dark ones
 * over them in the dark scheme, and last adds denser drawings when the loader's scale is not 1.
 * PicturesOf takes a snapshot of the result, and Redress puts such a snapshot back without the
 * loader. Both walk kSkinTargets in the same order, so a picture is matched to its family by index
 * alone.
 */
#include "skins/theme.h"

#include <cmath>
#include <string>
#include <string_view>

#include "skins/catalogue.h"
#include "skins/shared_pictures.h"
#include "skins/state_tones.h"
#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/resample.h"

namespace zel::skins {

namespace {

// The family's template, element 0, which every family has; the element's own type says
// whether it is the kind asked for.
template <class T>
T& TemplateOf(const ui::Surface& surface, std::string_view family_name) {
  ui::FamilyBase* family = surface.Family(family_name);
  if (family == nullptr) {
    throw ui::Error(ui::kErrObjectNotSet, kSkinsSource,
                    "No element family \"" + std::string(family_name) + "\" to dress");
  }
  // The pointer form of dynamic_cast yields null on a mismatch, so a wrong kind ends in the
  // ui::Error below rather than std::bad_cast.
  T* element = dynamic_cast<T*>(&family->At(0));
  if (element == nullptr) {
    throw ui::Error(ui::kErrTypeMismatch, kSkinsSource,
                    "Element family \"" + std::string(family_name) + "\" is of the wrong kind");
  }
  return *element;
}

ui::LabelElement& LabelTemplate(const ui::Surface& surface, std::string_view family_name) {
  return TemplateOf<ui::LabelElement>(surface, family_name);
}

ui::ImageElement& ImageTemplate(const ui::Surface& surface, std::string_view family_name) {
  return TemplateOf<ui::ImageElement>(surface, family_name);
}

// Each template's picture gains the drawing that suits the loader's scale. A drawing that
// does not load costs the theme nothing: the failure goes to the control's error sink, and
// the 1x picture resampled stands in for it.
void AddDenseDrawings(ui::UserControl& control, std::string_view type_name,
                      const ResourcePictureLoader& loader) {
  const ui::Surface& surface = control.GetSurface();
  for (const SkinTarget& target : kSkinTargets) {
    ui::ImageElement& image = ImageTemplate(surface, target.family);
    const ui::PicturePtr one = image.Picture();
    // A template without a 1x picture has nothing to combine with or resample from.
    if (!one) continue;
    double density = 0;
    ui::PicturePtr dense;
    try {
      dense = loader.LoadDenseSkinPicture(target.id, type_name, density);
    } catch (const ui::Error& error) {
      control.GetSurface().ReportError(error);
      // The loader sets density through the reference. If it is still 0, the failure came before a
      // density was known, so there is no size to resample to and the 1x picture stays.
      if (!(density > 0)) continue;
      // Rounds to whole pixels, halves upwards: a 5 by 4 picture at density 1.5 becomes 8 by 6.
      dense = ui::Resample(*one, static_cast<int>(std::lround(one->Width() * density)),
                           static_cast<int>(std::lround(one->Height() * density)));
    }
    // No drawing and no error also leaves the 1x picture as it is.
    if (!dense) continue;
    image.SetPicture(SharedCombination(one, density, dense));
  }
}

// The colours and frame tones of `theme` in `scheme`.
void SetColors(ui::UserControl& control, TabColors& tab_colors, int16_t theme, ColorScheme scheme) {
  // Looked up before the first setter runs, so a theme rejected here leaves the control untouched.
  const ThemeColors& colors = ColorsOf(theme, scheme);
  const ui::Surface& surface = control.GetSurface();
  const auto shown = [scheme](ui::Color color) { return InScheme(color, scheme); };

  LabelTemplate(surface, "Cat_Caption").SetForeColor(shown(colors.cat_caption));
  tab_colors.tab_text = shown(colors.tab_text);
  tab_colors.active_tab_text = shown(colors.active_tab_text);
  LabelTemplate(surface, "Button_Caption").SetForeColor(shown(colors.button_caption));
  control.SetBackColor(shown(colors.back_color));
  control.SetForeColor(shown(colors.fore_color));

  // The button frames are drawn in greys; the theme gives them its accent.
  const StateTones& tones = StateTonesOf(theme, scheme);
  for (const char* family : {"Button_left", "Button_center", "Button_right"}) {
    ImageTemplate(surface, family).SetTone(tones.hover);
  }
  // The "_over" families take the pressed tone; the hover tone belongs to the plain ones above.
  for (const char* family : {"Button_left_over", "Button_center_over", "Button_right_over"}) {
    ImageTemplate(surface, family).SetTone(tones.pressed);
  }
}

}  // namespace

void ApplyTheme(ui::UserControl& control, TabColors& tab_colors, int16_t theme,
                const ResourcePictureLoader& loader, ColorScheme scheme) {
  std::string_view type_name = ThemeTypeName(theme);
  const ui::Surface& surface = control.GetSurface();
  // Colours come before pictures, so a picture load that throws leaves the new colours in place.
  SetColors(control, tab_colors, theme, scheme);

  for (const SkinTarget& target : kSkinTargets) {
    ui::ImageElement& image = ImageTemplate(surface, target.family);
    image.SetPicture(loader.LoadSkinPicture(target.id, type_name));
  }
  // Declared outside the block below because type_name becomes a view into this string and is
  // still read by the last line.
  const std::string dark_type = DarkTypeName(theme);
  if (scheme == ColorScheme::kDark) {
    for (const SkinTarget& target : kSkinTargets) {
      ImageTemplate(surface, target.family)
          .SetPicture(loader.LoadSkinPicture(target.id, dark_type));
    }
    type_name = dark_type;
  }
  // Must run last: it combines each denser drawing with the picture now on the template, and
  // type_name has to match that picture's scheme.
  if (loader.Scale() != 1) AddDenseDrawings(control, type_name, loader);
}

TemplatePictures PicturesOf(const ui::UserControl& control) {
  TemplatePictures pictures;
  for (const SkinTarget& target : kSkinTargets) {
    // Holding these pointers also keeps the pictures alive, as the shared tables keep only weak
    // references.
    pictures.push_back(ImageTemplate(control.GetSurface(), target.family).Picture());
  }
  return pictures;
}

void Redress(ui::UserControl& control, TabColors& tab_colors, int16_t theme, ColorScheme scheme,
             const TemplatePictures& pictures) {
  SetColors(control, tab_colors, theme, scheme);
  // Stops at the shorter list, so templates beyond the end of `pictures` keep what they have.
  // Combined pictures come back with their dense drawings, so no dense step follows.
  for (size_t i = 0; i < kSkinTargets.size() && i < pictures.size(); ++i) {
    ImageTemplate(control.GetSurface(), kSkinTargets[i].family).SetPicture(pictures[i]);
  }
}

}  // namespace zel::skins
