// The skin pictures compiled into the program, addressed by resource type ("BLACK", "BLUE",
// "SILVER"), numeric ID (101..141) and density, as the bytes of the files exactly as drawn:
// "<TYPE>/<ID>.gif" at 1x, and denser drawings as "<TYPE>/<ID>@<density>x.png". The dark
// scheme's pieces are found the same way under their own types ("BLACK_DARK", ...), and are
// listed by neither EmbeddedSkins nor EmbeddedDenseSkins.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zel::skins {

struct SkinResource {
  std::string_view type;
  int id;
  std::span<const uint8_t> bytes;
  double density = 1;
};

// Every embedded 1x picture, sorted by type, then ID.
std::span<const SkinResource> EmbeddedSkins();
// Every denser drawing, sorted by type, ID, then density.
std::span<const SkinResource> EmbeddedDenseSkins();
// The densities above 1 drawn for a picture, rising; empty when there are none.
std::vector<double> DenseSkinDensities(std::string_view type, int id);

// The bytes of one picture; throws zel::ui::Error(kErrResourceNotFound, "zel.skins", ...)
// naming the type and ID when there is none.
std::span<const uint8_t> FindSkinResource(std::string_view type, int id);
// The same for a denser drawing; density 1 is the 1x picture.
std::span<const uint8_t> FindSkinResource(std::string_view type, int id, double density);

}  // namespace zel::skins
