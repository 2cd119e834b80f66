// The ribbon file's "collapseToFit": whether the ribbon collapses its groups to fit its width.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace zel::host {

// Raises kErrFileFormat for a value that is not true or false; nullopt when absent.
std::optional<bool> ReadCollapseToFit(const nlohmann::json& doc, std::string_view file_name);

}  // namespace zel::host
