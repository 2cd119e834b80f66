// One line of a button's drop-down menu (ZelRibbon::SetButtonMenu).
#pragma once

#include <string>

#include "zelribbon/picture.h"

namespace zel {

struct MenuItem {
  std::string id;
  std::string caption;
  // Drawn left of the caption; none when null.
  ui::PicturePtr picture;
  bool enabled = true;
  // A check mark left of the caption (in place of the picture).
  bool checked = false;
  // A line between groups of items; its other fields are not used.
  bool separator = false;
};

}  // namespace zel
