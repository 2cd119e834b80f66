// The key of the caches that keep a result per font and text: measurements and shapings.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/text/font.h"

namespace zel::ui {

struct FontTextKey {
  std::string name;
  float size;
  bool bold;
  std::string text;
};

// Lets a lookup use the caller's font and text as they are, without copying them into a key.
struct FontTextProbe {
  const Font& font;
  std::string_view text;
};

struct FontTextHash {
  using is_transparent = void;
  static size_t Combine(std::string_view name, float size, bool bold, std::string_view text) {
    size_t h = std::hash<std::string_view>{}(text);
    h = h * 31 + std::hash<std::string_view>{}(name);
    h = h * 31 + std::hash<float>{}(size);
    return h * 2 + (bold ? 1 : 0);
  }
  size_t operator()(const FontTextKey& k) const { return Combine(k.name, k.size, k.bold, k.text); }
  size_t operator()(const FontTextProbe& p) const {
    return Combine(p.font.name, p.font.size, p.font.bold, p.text);
  }
};

struct FontTextEqual {
  using is_transparent = void;
  static bool Same(const FontTextKey& k, const Font& f, std::string_view text) {
    return k.size == f.size && k.bold == f.bold && k.text == text && k.name == f.name;
  }
  bool operator()(const FontTextKey& a, const FontTextKey& b) const {
    return a.size == b.size && a.bold == b.bold && a.text == b.text && a.name == b.name;
  }
  bool operator()(const FontTextKey& k, const FontTextProbe& p) const {
    return Same(k, p.font, p.text);
  }
  bool operator()(const FontTextProbe& p, const FontTextKey& k) const {
    return Same(k, p.font, p.text);
  }
};

inline FontTextKey KeyOf(const Font& font, std::string_view text) {
  return {font.name, font.size, font.bold, std::string(text)};
}

}  // namespace zel::ui
