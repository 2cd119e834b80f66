// A resource table of the tests' own: one tiny good picture and one corrupt entry.
#pragma once

#include "skins/resource_picture.h"

namespace zel::skins::testing {

inline constexpr std::string_view kTestType = "TEST";
inline constexpr int kTinyGifId = 1;     // a 1 x 1 GIF89a
inline constexpr int kCorruptGifId = 2;  // a GIF header cut off after its screen size

// Raises ui::kErrResourceNotFound for anything else, as the embedded table does.
ResourceSource TestResources();

}  // namespace zel::skins::testing
