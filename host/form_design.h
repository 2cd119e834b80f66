// The saved design of the demo window: its caption and client size, the ribbon's extent and
// the ribbon's saved property set.
#pragma once

#include <string>
#include <string_view>

#include "ui/data/property_bag.h"

namespace zel::host {

struct FormDesign {
  std::string caption;
  float client_width = 0;   // twips
  float client_height = 0;  // twips
  float ribbon_left = 0;
  float ribbon_top = 0;
  float ribbon_width = 0;
  float ribbon_height = 0;
  ui::PropertyBag ribbon_properties;
  // Where the design came from, so that a saved property the ribbon refuses names the file.
  std::string file_name;
};

// Raises kErrFileFormat naming `file_name` and the offending field.
FormDesign ParseFormDesign(std::string_view json, std::string_view file_name);
// Reads a design file; raises kErrFileIo / kErrFileFormat naming the file. Never writes it.
FormDesign LoadFormDesign(const std::string& path);
// The design built into the executable.
FormDesign BuiltInFormDesign();

}  // namespace zel::host
