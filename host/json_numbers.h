// The limits the host's JSON readers (the form design and the ribbon-view file) put on the
// numbers they take, so that both refuse the same values.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "ui/data/geometry.h"

namespace zel::host {

// A window side is 1 to 8192 pixels: a bigger one cannot be drawn in memory, and one of
// 0 pixels is never presented.
inline constexpr int kMaxSidePixels = 8192;
inline constexpr double kMinSideTwips = ui::kTwipsPerPixel;
inline constexpr double kMaxSideTwips = ui::kTwipsPerPixel * kMaxSidePixels;

// An integer as the control keeps it in 16 bits, or nothing when it lies outside -32768 to
// 32767: such a value is refused rather than wrapped. `v` must hold an integer.
std::optional<int16_t> SixteenBit(const nlohmann::json& v);

}  // namespace zel::host
