#include "host/icon_data.h"

#include <string>

#include "cmake/embedded_file.h"
#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::host {
namespace icons {
// Defined by the table the build generates from host/icons, items in order.
std::span<const zel::embed::EmbeddedFile> EmbeddedIconFiles();
}  // namespace icons

int IconCount() { return static_cast<int>(icons::EmbeddedIconFiles().size()); }

std::span<const uint8_t> IconBytes(int item) {
  if (item < 1 || item > IconCount()) {
    throw zel::ui::Error(zel::ui::kErrSubscriptOutOfRange, "zel.host",
                         "Icon " + std::to_string(item) + " is outside the image list (1 to " +
                             std::to_string(IconCount()) + ").");
  }
  return icons::EmbeddedIconFiles()[item - 1].bytes;
}

}  // namespace zel::host
