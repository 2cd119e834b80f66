/*
 * Builds the icon list on the first call and hands out that same list afterwards.
 */
#include "fuzz/cases/demo_icons.h"

#include "host/form1.h"

namespace zel::fuzz {

const ui::ImageList& DemoIcons() {
  static const ui::ImageList* icons = [] {
    auto* list = new ui::ImageList;
    host::FillDemoImageList(*list);
    return list;
  }();
  return *icons;
}

}  // namespace zel::fuzz
