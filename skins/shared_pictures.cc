#include "skins/shared_pictures.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zel::skins {
namespace {

struct DecodedEntry {
  std::vector<uint8_t> bytes;  // kept to tell a hash collision from a hit
  double density;
  std::weak_ptr<const ui::Picture> picture;
};

// The 1x drawing is not kept: the combined picture holds a copy of its pixels, which is what
// a later caller's drawing is compared with.
struct CombinedEntry {
  std::weak_ptr<const ui::Picture> dense;
  double density;
  std::weak_ptr<const ui::Picture> picture;
};

struct Tables {
  std::mutex mutex;
  std::unordered_multimap<size_t, DecodedEntry> decoded;
  std::vector<CombinedEntry> combined;
};

// Never destroyed, so that a ribbon that outlives static destruction still finds it.
Tables& SharedTables() {
  static Tables* tables = new Tables();
  return *tables;
}

size_t HashOf(std::span<const uint8_t> bytes, double density) {
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return std::hash<std::string_view>()(view) ^ (std::hash<double>()(density) << 1);
}

bool SameBytes(const std::vector<uint8_t>& kept, std::span<const uint8_t> bytes) {
  return std::equal(kept.begin(), kept.end(), bytes.begin(), bytes.end());
}

// The live picture decoded from `bytes`, if any; drops the dead entries of the same hash.
ui::PicturePtr FindDecoded(Tables& t, size_t hash, std::span<const uint8_t> bytes, double density) {
  auto [it, end] = t.decoded.equal_range(hash);
  while (it != end) {
    if (ui::PicturePtr live = it->second.picture.lock()) {
      if (it->second.density == density && SameBytes(it->second.bytes, bytes)) return live;
      ++it;
    } else {
      it = t.decoded.erase(it);
    }
  }
  return nullptr;
}

void DropDeadCombinations(Tables& t) {
  std::erase_if(t.combined, [](const CombinedEntry& e) { return e.picture.expired(); });
}

}  // namespace

ui::PicturePtr SharedDecode(std::span<const uint8_t> bytes, double density,
                            const std::function<ui::PicturePtr()>& decode) {
  Tables& t = SharedTables();
  const size_t hash = HashOf(bytes, density);
  {
    std::lock_guard lock(t.mutex);
    if (ui::PicturePtr found = FindDecoded(t, hash, bytes, density)) return found;
  }
  ui::PicturePtr decoded = decode();
  std::lock_guard lock(t.mutex);
  // Another thread may have decoded the same bytes meanwhile: theirs is the one shared.
  if (ui::PicturePtr found = FindDecoded(t, hash, bytes, density)) return found;
  t.decoded.emplace(
      hash, DecodedEntry{std::vector<uint8_t>(bytes.begin(), bytes.end()), density, decoded});
  return decoded;
}

ui::PicturePtr SharedCombination(const ui::PicturePtr& one, double density,
                                 const ui::PicturePtr& dense) {
  Tables& t = SharedTables();
  auto find = [&]() -> ui::PicturePtr {
    for (const CombinedEntry& e : t.combined) {
      if (e.density != density || e.dense.lock() != dense) continue;
      ui::PicturePtr live = e.picture.lock();
      if (live && live->Width() == one->Width() && live->Height() == one->Height() &&
          live->Pixels() == one->Pixels()) {
        return live;
      }
    }
    return nullptr;
  };
  {
    std::lock_guard lock(t.mutex);
    if (ui::PicturePtr found = find()) return found;
  }
  ui::PicturePtr combined = ui::CombineDensities({{1, one}, {density, dense}});
  std::lock_guard lock(t.mutex);
  if (ui::PicturePtr found = find()) return found;
  DropDeadCombinations(t);
  t.combined.push_back({dense, density, combined});
  return combined;
}

}  // namespace zel::skins
