// Small helpers for ribbon tests: icons of chosen sizes, a ribbon on a form, and element
// lookup by family name and index.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ribbon/zel_ribbon.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/pictures/image_list.h"

namespace zel::test_support {

// An opaque picture of w x h pixels.
ui::PicturePtr SolidPicture(int w, int h, uint32_t rgba = 0xFF808080u);

// An image list holding pictures of the given pixel sizes, items from 1.
std::unique_ptr<ui::ImageList> IconList(const std::vector<std::pair<int, int>>& sizes);

// A form holding one new ribbon (UserControl_InitProperties) 9525 twips wide, with an image
// list of 11 icons of the demo's sizes.
struct RibbonForm : ui::Form {
  RibbonForm();
  ZelRibbon ribbon;
  std::unique_ptr<ui::ImageList> icons;
};

ui::Element& El(const ZelRibbon& r, const std::string& family, int index);
ui::LabelElement& Label(const ZelRibbon& r, const std::string& family, int index);
ui::ImageElement& Image(const ZelRibbon& r, const std::string& family, int index);
// UBound of a family.
int Bound(const ZelRibbon& r, const std::string& family);
// Whether an element is loaded and visible.
bool Shown(const ZelRibbon& r, const std::string& family, int index);

}  // namespace zel::test_support
