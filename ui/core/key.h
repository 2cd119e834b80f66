// Keys as the window backends deliver them and the controls receive them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zelribbon/key.h"

namespace zel::ui {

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
