// The decoders behind LoadPicture, each naming `name` (a path, or "(memory)") in its errors.
// Private to the model.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/pictures/picture.h"

namespace zel::ui {

inline constexpr std::string_view kMemoryName = "(memory)";

PicturePtr DecodeGifNamed(std::span<const uint8_t> bytes, std::string_view name);
PicturePtr DecodePngNamed(std::span<const uint8_t> bytes, std::string_view name);
PicturePtr DecodeSvgNamed(std::span<const uint8_t> bytes, std::string_view name);

}  // namespace zel::ui
