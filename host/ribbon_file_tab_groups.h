// The ribbon file's "tabGroups": [{"id": "g1", "caption": "Table Tools", "color": "#e0a030",
// "visible": false}], the contextual groups a tab's "group" names. "visible" is optional.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/data/color.h"

namespace zel::host {

struct RibbonFileTabGroup {
  std::string id, caption;
  ui::Color color = 0;
  std::optional<bool> visible = std::nullopt;
};

// Raises kErrFileFormat naming the file and the field ("tabGroups[1].color: ...").
std::vector<RibbonFileTabGroup> ReadTabGroups(const nlohmann::json& doc,
                                              std::string_view file_name);

// "#rrggbb" as a colour, or nothing for any other text.
std::optional<ui::Color> ParseHexColor(std::string_view text);

}  // namespace zel::host
