// The demo's image-list icons compiled into the program: GIF bytes of items 1..IconCount().
#pragma once

#include <cstdint>
#include <span>

namespace zel::host {

// Throws zel::ui::Error(kErrSubscriptOutOfRange, "zel.host", ...) outside 1..IconCount().
std::span<const uint8_t> IconBytes(int item);
int IconCount();

}  // namespace zel::host
