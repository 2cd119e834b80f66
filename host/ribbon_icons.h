// The icon files a ribbon file names, loaded into the view's image list beside the demo icons.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/ribbon_file.h"
#include "ui/pictures/image_list.h"
#include "zelribbon/zel_ribbon.h"

namespace zel::host {

// `path` as seen from the folder holding `ribbon_path`; an absolute path stays as it is.
std::string BesideRibbonFile(const std::string& ribbon_path, const std::string& path);

// The icon files the buttons name, as LoadIconFiles opens them: the inputs no output of the
// run may overwrite.
std::vector<std::string> IconFiles(const RibbonFile& file, const std::string& ribbon_path);

// Loads every button's icon file (GIF, PNG or SVG; a name ending in @2x is density 2) into
// `icons` and gives the button its item number; a file named twice is loaded once. A file that
// cannot be loaded is warned of ("ribbon-view: warning: buttons[2].icon: error 30004 (...):
// ...") and leaves the button's icon 0, which the control refuses as it does any item the
// list does not hold, keeping the button without an icon. Returns the number of warnings.
// With `ribbon`, whose image list `icons` is, every icon is held to the ribbon's picture
// budget: one that would take its pictures past it is refused like a file that cannot load.
int LoadIconFiles(RibbonFile& file, const std::string& ribbon_path, ui::ImageList& icons,
                  std::ostream& warnings, const ZelRibbon* ribbon = nullptr);

}  // namespace zel::host
