#include "host/json_numbers.h"

#include <limits>

namespace zel::host {

std::optional<int16_t> SixteenBit(const nlohmann::json& v) {
  // Read as signed, a number past the signed range would wrap into it.
  if (v.is_number_unsigned()) {
    const uint64_t n = v.get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<int16_t>::max())) return std::nullopt;
    return static_cast<int16_t>(n);
  }
  const int64_t n = v.get<int64_t>();
  if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(n);
}

}  // namespace zel::host
