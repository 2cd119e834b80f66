// The demo's image-list icons compiled into the program: GIF bytes of items 1..IconCount(),
// and the PNG bytes of their denser drawings where there are some.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zel::host {

// Throws zel::ui::Error(kErrSubscriptOutOfRange, "zel.host", ...) outside 1..IconCount().
std::span<const uint8_t> IconBytes(int item);
int IconCount();

struct DenseIcon {
  double density;
  std::span<const uint8_t> bytes;
};
// The denser drawings of an item, by rising density; empty when it has none.
std::vector<DenseIcon> DenseIconBytes(int item);

}  // namespace zel::host
