// The ribbon-view file: a ribbon described as JSON, in the order of the calls it makes:
//   {"theme": 1, "buttonCenter": true, "width": 9525, "height": 3030,
//    "tabs": [{"id": "1", "caption": "Home"}],
//    "categories": [{"id": "c1", "tab": "1", "caption": "Clipboard", "dialogLauncher": true}],
//    "buttons": [{"id": "b1", "category": "c1", "caption": "Paste", "icon": 7,
//                 "more": true, "tooltip": "Paste"}]}
// Everything but the entries' ids, owners, captions and icons is optional. "theme" may also
// be a name ("BLUE"), "icon" a picture file (GIF, PNG or SVG) found from the ribbon file's
// folder, and "pixelWidth" gives the width in 1x pixels instead of "width" in twips.
// States the host changes after adding: "visible" on a tab, "launcherEnabled" on a category,
// "enabled", "checked" and "split" on a button, and "selected", the ID of the tab to select.
// "menu" on a button hangs a drop-down menu on it: [{"id": "m1", "caption": "Paste Special",
// "icon": 3, "enabled": false, "checked": true, "separator": false}], all but the id and the
// caption optional, "icon" an item of the image list. "tabGroups" declares contextual tab
// groups (host/ribbon_file_tab_groups.h) and "group" on a tab puts it in one.
// "minimized": true folds the ribbon to its tab strip once everything is added; either value
// lets Ctrl+F1 fold and unfold it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/ribbon_file_tab_groups.h"
#include "ribbon/zel_ribbon.h"
#include "ui/data/variant.h"
#include "ui/pictures/image_list.h"

namespace zel::host {

struct RibbonFileTab {
  std::string id, caption;
  std::optional<bool> visible = std::nullopt;
  std::optional<std::string> group = std::nullopt;  // a contextual group of "tabGroups"
};
struct RibbonFileCategory {
  std::string id, tab, caption;
  bool dialog_launcher = false;
  std::optional<bool> launcher_enabled = std::nullopt;
};
struct RibbonFileMenuItem {
  std::string id, caption;
  std::optional<int16_t> icon = std::nullopt;
  bool enabled = true, checked = false, separator = false;
};
struct RibbonFileButton {
  std::string id, category, caption;
  int16_t icon = 0;  // an item of the image list; for an icon file, set once it is loaded
  bool more = false;
  std::string tooltip = {};
  std::string icon_file = {};  // "icon" given as a path, as written in the file
  std::optional<bool> enabled = std::nullopt, checked = std::nullopt, split = std::nullopt;
  std::vector<RibbonFileMenuItem> menu = {};
  std::string description = {};  // a rich tooltip's, under the tooltip as its title
};

struct RibbonFile {
  int16_t theme = 0;
  std::optional<ColorScheme> color_scheme;  // "colorScheme"; the ribbon's own (light) if not
  std::optional<ui::Variant> button_center;
  float width = 9525;  // window client size, twips
  float height = 3030;
  std::vector<RibbonFileTab> tabs;
  std::vector<RibbonFileTabGroup> tab_groups;
  std::vector<RibbonFileCategory> categories;
  std::vector<RibbonFileButton> buttons;
  std::optional<std::string> selected;
  bool right_to_left = false;
  std::optional<bool> collapse_to_fit;
  std::optional<bool> minimized;
  // What the file asks for that is shown otherwise than it reads ("theme: ..."), in file order.
  std::vector<std::string> warnings;
};

// Raises kErrFileFormat naming the file and the field ("buttons[2].icon: not an integer").
RibbonFile ParseRibbonFile(std::string_view json, std::string_view file_name);
RibbonFile LoadRibbonFile(const std::string& path);

// Assigns the theme and ButtonCenter, makes the Add calls, then sets the item states and
// selects the "selected" tab. A call the control refuses is
// reported on `errors` as "ribbon-view: tabs[31]: error 9: <description>" and the rest goes
// on. Returns the number of refused calls.
// A menu item's "icon" is taken from `icons`, when given.
int ApplyRibbonFile(const RibbonFile& file, ZelRibbon& ribbon, std::ostream& errors,
                    const ui::ImageList* icons = nullptr);

// Only the Add calls: the tabs, then the categories, then the buttons, each in file order.
// Errors are not caught.
void AddRibbonItems(const RibbonFile& file, ZelRibbon& ribbon);

}  // namespace zel::host
