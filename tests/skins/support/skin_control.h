// A control carrying just the element families a theme dresses: the two caption label
// families and the 26 image targets, stretched where the ribbon stretches them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"

namespace zel::skins::testing {

class SkinControl : public ui::UserControl {
 public:
  SkinControl();

  // Index 0 of the named family.
  ui::ImageElement& Image(std::string_view family) const;
  ui::LabelElement& Label(std::string_view family) const;

 private:
  std::vector<std::unique_ptr<ui::ImageFamily>> images_;
  std::vector<std::unique_ptr<ui::LabelFamily>> labels_;
};

}  // namespace zel::skins::testing
