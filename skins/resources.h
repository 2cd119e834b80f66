// The skin pictures compiled into the program, addressed by resource type ("BLACK", "BLUE",
// "SILVER") and numeric ID (101..141), as GIF bytes exactly as drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zel::skins {

struct SkinResource {
  std::string_view type;
  int id;
  std::span<const uint8_t> bytes;
};

// Every embedded picture, sorted by type, then ID.
std::span<const SkinResource> EmbeddedSkins();

// The bytes of one picture; throws zel::ui::Error(kErrResourceNotFound, "zel.skins", ...)
// naming the type and ID when there is none.
std::span<const uint8_t> FindSkinResource(std::string_view type, int id);

}  // namespace zel::skins
