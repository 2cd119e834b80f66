/*
 * Serves the demo's icons from one embedded table that holds both the 1x icons and their denser
 * drawings. An "@" in the name tells the two apart: IconCount counts the entries without it,
 * IconBytes indexes them by item number, and DenseIconBytes searches the others by name. The spans
 * returned refer to the embedded bytes, which are not copied.
 */
#include "host/icon_data.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "cmake/embedded_file.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"

namespace zel::host {
namespace icons {
// Defined by the table the build generates from host/icons, items in order.
std::span<const zel::embed::EmbeddedFile> EmbeddedIconFiles();
}  // namespace icons

namespace {

// The table holds the 1x icons in order, then the denser drawings, named "<item>@<n>x.png".
bool IsDense(const zel::embed::EmbeddedFile& file) {
  return std::string_view(file.name).find('@') != std::string_view::npos;
}

}  // namespace

int IconCount() {
  const auto files = icons::EmbeddedIconFiles();
  return static_cast<int>(
      std::count_if(files.begin(), files.end(), [](const auto& file) { return !IsDense(file); }));
}

std::vector<DenseIcon> DenseIconBytes(int item) {
  std::vector<DenseIcon> dense;
  const std::string prefix = std::to_string(item) + "@";
  for (const auto& file : icons::EmbeddedIconFiles()) {
    const std::string_view name = file.name;
    if (!IsDense(file) || !name.starts_with(prefix)) continue;
    if (const double density = ui::DensityFromName(name); density > 1) {
      dense.push_back({density, file.bytes});
    }
  }
  // Sorted here, so callers do not depend on the order of the table's names.
  std::sort(dense.begin(), dense.end(),
            [](const DenseIcon& a, const DenseIcon& b) { return a.density < b.density; });
  return dense;
}

std::span<const uint8_t> IconBytes(int item) {
  if (item < 1 || item > IconCount()) {
    throw zel::ui::Error(zel::ui::kErrSubscriptOutOfRange, "zel.host",
                         "Icon " + std::to_string(item) + " is outside the image list (1 to " +
                             std::to_string(IconCount()) + ").");
  }
  // Items count from 1 and the table from 0. This works only while the 1x icons come first in the
  // table.
  return icons::EmbeddedIconFiles()[item - 1].bytes;
}

}  // namespace zel::host
