/*
 * Reads one optional boolean, keeping an absent setting apart from an explicit false.
 */
#include "host/ribbon_file_collapse.h"

#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::host {

std::optional<bool> ReadCollapseToFit(const nlohmann::json& doc, std::string_view file_name) {
  // A document that is not an object counts as lacking the setting; a null value is present and
  // raises.
  if (!doc.is_object() || !doc.contains("collapseToFit")) return std::nullopt;
  const nlohmann::json& v = doc.at("collapseToFit");
  if (!v.is_boolean()) {
    throw Error(ui::kErrFileFormat, "ribbon-view",
                std::string(file_name) + ": collapseToFit: not true or false");
  }
  return v.get<bool>();
}

}  // namespace zel::host
