#include "ui/core/key.h"

#include <array>
#include <cctype>

namespace zel::ui {
namespace {

constexpr std::array<std::string_view, 25> kNamedKeys = {
    "Return", "Space", "Escape", "Tab", "Left", "Right", "Up",     "Down", "Home",
    "End",    "F1",    "F2",     "F3",  "F4",   "F5",    "F6",     "F7",   "F8",
    "F9",     "F10",   "F11",    "F12", "Alt",  "Shift", "Control"};

constexpr std::array<std::string_view, 36> kCharNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

int Ordinal(Key key) { return static_cast<int>(key); }

}  // namespace

std::string_view KeyName(Key key) {
  const int n = Ordinal(key);
  if (n >= Ordinal(Key::kA) && n <= Ordinal(Key::k9)) return kCharNames[n - Ordinal(Key::kA)];
  if (n >= Ordinal(Key::kReturn) && n <= Ordinal(Key::kControl)) {
    return kNamedKeys[n - Ordinal(Key::kReturn)];
  }
  return "";
}

std::optional<Key> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const Key k = KeyOfChar(name[0]);
    if (k != Key::kNone) return k;
    return std::nullopt;
  }
  for (size_t i = 0; i < kNamedKeys.size(); ++i) {
    if (SameName(name, kNamedKeys[i])) return static_cast<Key>(Ordinal(Key::kReturn) + i);
  }
  return std::nullopt;
}

char KeyChar(Key key) {
  const int n = Ordinal(key);
  if (n >= Ordinal(Key::kA) && n <= Ordinal(Key::kZ)) return static_cast<char>('A' + n - 1);
  if (n >= Ordinal(Key::k0) && n <= Ordinal(Key::k9)) {
    return static_cast<char>('0' + n - Ordinal(Key::k0));
  }
  return 0;
}

Key KeyOfChar(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<Key>(Ordinal(Key::kA) + (c - 'A'));
  if (c >= '0' && c <= '9') return static_cast<Key>(Ordinal(Key::k0) + (c - '0'));
  return Key::kNone;
}

KeyModifiers ModifierOf(Key key) {
  switch (key) {
    case Key::kShift:
      return KeyModifiers::kShift;
    case Key::kControl:
      return KeyModifiers::kControl;
    case Key::kAlt:
      return KeyModifiers::kAlt;
    default:
      return KeyModifiers::kNone;
  }
}

std::optional<KeyChord> ParseKeyChord(std::string_view text) {
  KeyChord chord;
  size_t start = 0;
  while (true) {
    const size_t plus = text.find('+', start);
    const std::string_view part =
        text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    const std::optional<Key> key = KeyFromName(part);
    if (!key) return std::nullopt;
    if (plus == std::string_view::npos) {
      chord.key = *key;
      return chord;
    }
    const KeyModifiers modifier = ModifierOf(*key);
    if (modifier == KeyModifiers::kNone) return std::nullopt;
    chord.modifiers = chord.modifiers | modifier;
    start = plus + 1;
  }
}

}  // namespace zel::ui
