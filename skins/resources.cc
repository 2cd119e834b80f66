#include "skins/resources.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>
#include <vector>

#include "cmake/embedded_file.h"
#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::skins {
namespace art {
// Defined by the table the build generates from skins/art.
std::span<const zel::embed::EmbeddedFile> EmbeddedArtFiles();
}  // namespace art

namespace {

constexpr const char* kSource = "zel.skins";

bool Less(const SkinResource& a, const SkinResource& b) {
  return std::tie(a.type, a.id) < std::tie(b.type, b.id);
}

// Embedded names are "<TYPE>/<ID>.gif"; anything else in the folder is not a skin picture.
bool Parse(const zel::embed::EmbeddedFile& file, SkinResource& out) {
  std::string_view name = file.name;
  size_t slash = name.find('/');
  if (slash == std::string_view::npos || slash == 0 || !name.ends_with(".gif")) return false;
  std::string_view digits = name.substr(slash + 1, name.size() - slash - 1 - 4);
  int id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return false;
  out = {name.substr(0, slash), id, file.bytes};
  return true;
}

const std::vector<SkinResource>& Table() {
  static const std::vector<SkinResource> table = [] {
    std::vector<SkinResource> entries;
    for (const auto& file : art::EmbeddedArtFiles()) {
      SkinResource entry;
      if (Parse(file, entry)) entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end(), Less);
    return entries;
  }();
  return table;
}

}  // namespace

std::span<const SkinResource> EmbeddedSkins() { return Table(); }

std::span<const uint8_t> FindSkinResource(std::string_view type, int id) {
  const auto& table = Table();
  SkinResource key{type, id, {}};
  auto it = std::lower_bound(table.begin(), table.end(), key, Less);
  if (it == table.end() || it->type != type || it->id != id) {
    throw zel::ui::Error(zel::ui::kErrResourceNotFound, kSource,
                         "No skin picture with ID " + std::to_string(id) +
                             " under resource type \"" + std::string(type) + "\".");
  }
  return it->bytes;
}

}  // namespace zel::skins
