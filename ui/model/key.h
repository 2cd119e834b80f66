// Keys as the window backends deliver them and the controls receive them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel::ui {

// The keys a control can be told of. Letters and digits are in order, so kA + n is the
// (n+1)th letter and k0 + n the digit n; the same holds for kF1 + n.
enum class Key : uint8_t {
  kNone = 0,
  kA,
  kB,
  kC,
  kD,
  kE,
  kF,
  kG,
  kH,
  kI,
  kJ,
  kK,
  kL,
  kM,
  kN,
  kO,
  kP,
  kQ,
  kR,
  kS,
  kT,
  kU,
  kV,
  kW,
  kX,
  kY,
  kZ,
  k0,
  k1,
  k2,
  k3,
  k4,
  k5,
  k6,
  k7,
  k8,
  k9,
  kReturn,
  kSpace,
  kEscape,
  kTab,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kAlt,
  kShift,
  kControl,
};

// The modifier keys held with a key, as bits.
enum class KeyModifiers : uint8_t { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Has(KeyModifiers set, KeyModifiers one) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(one)) != 0;
}

// The key's name as scripts write it: "A", "7", "Return", "F10", "Shift"; "" for kNone.
std::string_view KeyName(Key key);
// The key of a name, case-insensitively ("return", "f10"); nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
// The character a letter or digit key types ('A'..'Z', '0'..'9'), or 0 for another key.
char KeyChar(Key key);
// The letter or digit key of a character, either case; kNone for another character.
Key KeyOfChar(char c);
// The modifier a modifier key sets (kShift for kShift, ...); kNone for another key.
KeyModifiers ModifierOf(Key key);
// A key with its modifiers: "Shift+Tab", "Control+Alt+F4", "H".
struct KeyChord {
  Key key = Key::kNone;
  KeyModifiers modifiers = KeyModifiers::kNone;
  bool operator==(const KeyChord&) const = default;
};
// Reads "Shift+Tab" (names as KeyFromName takes them, modifiers Shift, Control, Alt); nullopt
// when a part is unknown, empty, or a modifier is not a modifier key.
std::optional<KeyChord> ParseKeyChord(std::string_view text);

}  // namespace zel::ui

namespace zel {
using ui::Key;
using ui::KeyModifiers;
}  // namespace zel
