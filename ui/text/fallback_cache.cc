/*
 * Keeps each answer in a list node, most recent first, with an index from key to node. A hit moves
 * its node to the front; a miss asks find_, drops the last node if full, then adds the answer to
 * both.
 */
#include "ui/text/fallback_cache.h"

#include <algorithm>

namespace zel::ui {

size_t FallbackCache::Hash::Combine(std::string_view name, float size, bool bold,
                                    char32_t codepoint) {
  size_t h = std::hash<char32_t>{}(codepoint);
  h = h * 31 + std::hash<std::string_view>{}(name);
  h = h * 31 + std::hash<float>{}(size);
  return h * 2 + (bold ? 1 : 0);
}

FallbackCache::FallbackCache(size_t capacity, Find find)
    : capacity_(std::max<size_t>(capacity, 1)), find_(std::move(find)) {}

FontFace* FallbackCache::For(const Font& font, char32_t codepoint) {
  // Held while asking too, as before there was a cache: the answer may open a face file.
  std::lock_guard lock(mutex_);
  if (auto it = index_.find(Probe{font, codepoint}); it != index_.end()) {
    // Splicing relinks the node without moving it, so the iterator in index_ stays valid.
    recency_.splice(recency_.begin(), recency_, it->second);
    return it->second->second;
  }
  FontFace* face = find_(font, codepoint);
  if (index_.size() >= capacity_) {
    // The index entry goes first, while the node holding the key still exists.
    index_.erase(recency_.back().first);
    recency_.pop_back();
  }
  recency_.emplace_front(Key{font.name, font.size, font.bold, codepoint}, face);
  index_.emplace(recency_.front().first, recency_.begin());
  return face;
}

size_t FallbackCache::Size() const {
  std::lock_guard lock(mutex_);
  return index_.size();
}

}  // namespace zel::ui
