/*
 * Builds a control whose surface holds the image and label families that a theme dresses. The
 * constructor creates them from a fixed table and keeps them alive in the two vectors. Image() and
 * Label() do not search those vectors but ask the surface for the family by name, the same surface
 * the families were constructed on.
 */
#include "tests/skins/support/skin_control.h"

#include <array>

namespace zel::skins::testing {

namespace {

struct ImageFamilyDesign {
  std::string_view name;
  ui::FamilyShape shape;
  // Applied to element 0 alone, the template that Image() returns.
  bool stretch;
};

constexpr ui::FamilyShape kSingle = ui::FamilyShape::kSingle;
constexpr ui::FamilyShape kPool = ui::FamilyShape::kPool;

constexpr std::array<ImageFamilyDesign, 26> kImageFamilies = {{
    {"Barra2", kSingle, true},           {"BarraLeft", kSingle, false},
    {"BarraRight", kSingle, false},      {"Cat_Dlg", kPool, false},
    {"Cat_Dlg_on", kPool, false},        {"Cat_Dlg_over", kPool, false},
    {"Cat_Left_off", kPool, false},      {"Cat_Center_off", kPool, true},
    {"Cat_Right_off", kPool, false},     {"Cat_Left_on", kPool, false},
    {"Cat_Center_on", kPool, true},      {"Cat_Right_on", kPool, false},
    {"Tab_left", kPool, false},          {"Tab_center", kPool, true},
    {"Tab_right", kPool, false},         {"Tab_left_over", kPool, false},
    {"Tab_center_over", kPool, true},    {"Tab_right_over", kPool, false},
    {"Glip_off", kPool, false},          {"Glip_on", kPool, false},
    {"Button_left_over", kPool, false},  {"Button_center_over", kPool, true},
    {"Button_right_over", kPool, false}, {"Button_left", kPool, false},
    {"Button_center", kPool, true},      {"Button_right", kPool, false},
}};

}  // namespace

SkinControl::SkinControl() {
  for (const ImageFamilyDesign& family : kImageFamilies) {
    images_.push_back(std::make_unique<ui::ImageFamily>(GetSurface(), family.name, family.shape));
    (*images_.back())(0).SetStretch(family.stretch);
  }
  for (std::string_view name : {"Cat_Caption", "Button_Caption"}) {
    labels_.push_back(std::make_unique<ui::LabelFamily>(GetSurface(), name));
  }
}

// The cast is unchecked, so the name must belong to an image family; a caption family's name would
// give a reference of the wrong type.
ui::ImageElement& SkinControl::Image(std::string_view family) const {
  return static_cast<ui::ImageElement&>(GetSurface().Family(family)->At(0));
}

// Likewise unchecked: only the two caption families hold label elements.
ui::LabelElement& SkinControl::Label(std::string_view family) const {
  return static_cast<ui::LabelElement&>(GetSurface().Family(family)->At(0));
}

}  // namespace zel::skins::testing
