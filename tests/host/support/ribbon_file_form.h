// A form holding one ribbon built from a ribbon file, as ribbon-view builds it, for tests that
// drive it through a headless window and scripts.
#pragma once

#include <string>

#include "host/ribbon_file.h"
#include "ui/core/user_control.h"
#include "ui/pictures/image_list.h"
#include "zelribbon/zel_ribbon.h"

namespace zel::host {

struct RibbonFileForm : ui::Form {
  // Fails the running test when the file refuses anything.
  explicit RibbonFileForm(const RibbonFile& file);
  // The file's text, parsed under `file_name` (which its messages name).
  RibbonFileForm(const std::string& json, const std::string& file_name);

  ui::ImageList icons;  // before the ribbon, which holds it
  ZelRibbon ribbon;
};

}  // namespace zel::host
