#include "ui/render/shared_resamples.h"

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "ui/pictures/resample.h"

namespace zel::ui {
namespace {

struct Entry {
  // Guards against the source's address having been reused by another picture.
  std::weak_ptr<const Picture> owner;
  std::weak_ptr<const Picture> resampled;
};
using Key = std::tuple<const Picture*, int, int>;

struct Table {
  std::mutex mutex;
  std::map<Key, Entry> entries;
};

// Never destroyed, so that a painter that outlives static destruction still finds it.
Table& SharedTable() {
  static Table* table = new Table();
  return *table;
}

PicturePtr Find(Table& t, const Key& key, const PicturePtr& owner) {
  auto it = t.entries.find(key);
  if (it == t.entries.end() || it->second.owner.lock() != owner) return nullptr;
  return it->second.resampled.lock();
}

}  // namespace

PicturePtr SharedResample(const PicturePtr& owner, const Picture& source, int width, int height) {
  Table& t = SharedTable();
  const Key key{&source, width, height};
  {
    std::lock_guard lock(t.mutex);
    if (PicturePtr found = Find(t, key, owner)) return found;
  }
  PicturePtr made = Resample(source, width, height);
  std::lock_guard lock(t.mutex);
  if (PicturePtr found = Find(t, key, owner)) return found;
  std::erase_if(t.entries, [](const auto& entry) { return entry.second.resampled.expired(); });
  t.entries.insert_or_assign(key, Entry{owner, made});
  return made;
}

}  // namespace zel::ui
