/*
 * Replaces a ribbon's whole picture loader with a fresh one set to the given scale.
 */
#include "ribbon/scale_dressing.h"

#include <utility>

#include "ribbon/ribbon_control.h"
#include "skins/resource_picture.h"

namespace zel {

void DressForScale(ZelRibbon& ribbon, double scale) {
  skins::ResourcePictureLoader loader;
  loader.SetScale(scale);
  // This also forgets the pictures kept for both colour schemes.
  SetPictureLoader(ribbon, std::move(loader));
}

}  // namespace zel
