/*
 * Serialises the ribbon's accessibility tree as JSON indented by two spaces, keys in insertion
 * order, with a closing newline.
 */
#include "host/accessible_dump.h"

#include "ui/accessibility/accessible.h"
#include "ui/data/file_io.h"

namespace zel::host {

void WriteAccessibleTree(const ZelRibbon& ribbon, const std::string& path, const char* program) {
  const nlohmann::ordered_json tree =
      ui::AccessibleJson(ribbon.AccessibleTree(kRibbonAccessibleName));
  ui::WriteWholeFile(path, tree.dump(2) + "\n", program);
}

}  // namespace zel::host
