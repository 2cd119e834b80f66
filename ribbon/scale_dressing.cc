#include "ribbon/scale_dressing.h"

#include <utility>

#include "ribbon/ribbon_control.h"
#include "skins/resource_picture.h"
#include "ui/core/surface.h"
#include "ui/text/text.h"

namespace zel {

void DressForScale(ZelRibbon& ribbon, double scale) {
  skins::ResourcePictureLoader loader;
  loader.SetScale(scale);
  SetPictureLoader(ribbon, std::move(loader));
  ControlOf(ribbon).GetSurface().SetMeasurer(&ui::SystemTextMeasurer(scale));
}

}  // namespace zel
