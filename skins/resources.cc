/*
 * Finds the bytes of an embedded skin picture by type, ID and density. On first use the embedded
 * files are parsed by name, split into 1x pictures and denser drawings, and sorted. The light and
 * the dark set each have such a pair of tables, and the ending of the type decides which pair a
 * lookup reads. A 1x lookup is a binary search and a denser one a scan; FindSkinResource throws on
 * a miss in either.
 */
#include "skins/resources.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>
#include <vector>

#include "cmake/embedded_file.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"

namespace zel::skins {
namespace art {
// Defined by the table the build generates from skins/art.
std::span<const zel::embed::EmbeddedFile> EmbeddedArtFiles();
// The same for the dark scheme's pieces, whose types end in "_DARK".
std::span<const zel::embed::EmbeddedFile> EmbeddedDarkArtFiles();
}  // namespace art

namespace {

constexpr const char* kSource = "zel.skins";

// Orders by type, then ID, then density. The binary search needs this order, and it puts the
// densities of one picture in rising sequence.
bool Less(const SkinResource& a, const SkinResource& b) {
  return std::tie(a.type, a.id, a.density) < std::tie(b.type, b.id, b.density);
}

// The number has to fill the whole text: "12a" stops at the "a" and is refused, as are an empty
// text and a number too large for int.
bool ParseNumber(std::string_view digits, int& id) {
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
}

// Embedded names are "<TYPE>/<ID>.gif" and "<TYPE>/<ID>@<density>x.png"; anything else in the
// folder is not a skin picture.
bool Parse(const zel::embed::EmbeddedFile& file, SkinResource& out) {
  std::string_view name = file.name;
  size_t slash = name.find('/');
  if (slash == std::string_view::npos || slash == 0) return false;
  std::string_view stem = name.substr(slash + 1);
  double density = 1;
  if (stem.ends_with(".gif")) {
    stem.remove_suffix(4);
  } else if (stem.ends_with(".png")) {
    density = ui::DensityFromName(stem);
    if (!(density > 1)) return false;
    stem = stem.substr(0, stem.find('@'));
  } else {
    return false;
  }
  int id = 0;
  if (!ParseNumber(stem, id)) return false;
  out = {name.substr(0, slash), id, file.bytes, density};
  return true;
}

struct Tables {
  std::vector<SkinResource> one;    // 1x pictures
  std::vector<SkinResource> dense;  // denser drawings
};

Tables TablesOf(std::span<const zel::embed::EmbeddedFile> files) {
  Tables t;
  for (const auto& file : files) {
    SkinResource entry;
    if (!Parse(file, entry)) continue;
    (entry.density == 1 ? t.one : t.dense).push_back(entry);
  }
  std::sort(t.one.begin(), t.one.end(), Less);
  std::sort(t.dense.begin(), t.dense.end(), Less);
  return t;
}

const Tables& AllTables() {
  // Built once, at the first call, and kept until the program ends, so spans over these tables
  // stay valid after they are handed out.
  static const Tables tables = TablesOf(art::EmbeddedArtFiles());
  return tables;
}

const Tables& DarkTables() {
  static const Tables tables = TablesOf(art::EmbeddedDarkArtFiles());
  return tables;
}

// The dark pieces' types are their theme's with this ending, so the two sets never share one.
bool IsDarkType(std::string_view type) { return type.ends_with("_DARK"); }

const Tables& TablesFor(std::string_view type) {
  return IsDarkType(type) ? DarkTables() : AllTables();
}

const std::vector<SkinResource>& Table() { return AllTables().one; }

}  // namespace

std::span<const SkinResource> EmbeddedSkins() { return Table(); }

std::span<const SkinResource> EmbeddedDenseSkins() { return AllTables().dense; }

// The table's order makes the result rise, which LoadDenseSkinPicture relies on when it takes the
// first density that is enough, or else the last. A picture without denser drawings gives an empty
// list.
std::vector<double> DenseSkinDensities(std::string_view type, int id) {
  std::vector<double> densities;
  for (const SkinResource& r : TablesFor(type).dense) {
    if (r.type == type && r.id == id) densities.push_back(r.density);
  }
  return densities;
}

std::span<const uint8_t> FindSkinResource(std::string_view type, int id, double density) {
  if (density == 1) return FindSkinResource(type, id);
  for (const SkinResource& r : TablesFor(type).dense) {
    // Densities are compared exactly, so pass one that DenseSkinDensities returned, not a
    // surface's scale.
    if (r.type == type && r.id == id && r.density == density) return r.bytes;
  }
  throw zel::ui::Error(zel::ui::kErrResourceNotFound, kSource,
                       "No skin picture with ID " + std::to_string(id) + " at " +
                           std::to_string(density) + "x under resource type \"" +
                           std::string(type) + "\".");
}

std::span<const uint8_t> FindSkinResource(std::string_view type, int id) {
  const auto& table = TablesFor(type).one;
  SkinResource key{type, id, {}};
  auto it = std::lower_bound(table.begin(), table.end(), key, Less);
  // lower_bound stops at the first entry not below the key, which may be another picture: where
  // 103 is followed by 118, a search for 104 lands on 118, so type and ID are checked before the
  // bytes are used.
  if (it == table.end() || it->type != type || it->id != id) {
    throw zel::ui::Error(zel::ui::kErrResourceNotFound, kSource,
                         "No skin picture with ID " + std::to_string(id) +
                             " under resource type \"" + std::string(type) + "\".");
  }
  return it->bytes;
}

}  // namespace zel::skins
