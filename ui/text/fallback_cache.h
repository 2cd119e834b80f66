// A bounded memory of which face draws a character that a caption's own face lacks.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "ui/text/font.h"

namespace zel::ui {

class FontFace;

// Answers once asked are kept, "no face has it" among them, up to `capacity`; past that the
// least recently used answer makes room. Arbitrary text can name every codepoint there is, and
// forgetting one answer at a time keeps those of the captions on screen. Thread-safe.
class FallbackCache {
 public:
  // Finds the face for a font and codepoint, or null when none has it: the slow question.
  using Find = std::function<FontFace*(const Font&, char32_t)>;

  FallbackCache(size_t capacity, Find find);
  FallbackCache(const FallbackCache&) = delete;
  FallbackCache& operator=(const FallbackCache&) = delete;

  FontFace* For(const Font& font, char32_t codepoint);
  size_t Size() const;

 private:
  struct Key {
    std::string name;
    float size;
    bool bold;
    char32_t codepoint;
  };
  // Lets a lookup use the caller's font as it is, without copying its name into a key.
  struct Probe {
    const Font& font;
    char32_t codepoint;
  };
  struct Hash {
    using is_transparent = void;
    static size_t Combine(std::string_view name, float size, bool bold, char32_t codepoint);
    size_t operator()(const Key& k) const { return Combine(k.name, k.size, k.bold, k.codepoint); }
    size_t operator()(const Probe& p) const {
      return Combine(p.font.name, p.font.size, p.font.bold, p.codepoint);
    }
  };
  struct Equal {
    using is_transparent = void;
    static bool Same(const Key& k, const Font& f, char32_t codepoint) {
      return k.codepoint == codepoint && k.size == f.size && k.bold == f.bold && k.name == f.name;
    }
    bool operator()(const Key& a, const Key& b) const {
      return a.codepoint == b.codepoint && a.size == b.size && a.bold == b.bold && a.name == b.name;
    }
    bool operator()(const Key& k, const Probe& p) const { return Same(k, p.font, p.codepoint); }
    bool operator()(const Probe& p, const Key& k) const { return Same(k, p.font, p.codepoint); }
  };
  using Entry = std::pair<Key, FontFace*>;
  using Recency = std::list<Entry>;  // most recently used first

  const size_t capacity_;
  const Find find_;
  mutable std::mutex mutex_;
  Recency recency_;
  std::unordered_map<Key, Recency::iterator, Hash, Equal> index_;
};

}  // namespace zel::ui
