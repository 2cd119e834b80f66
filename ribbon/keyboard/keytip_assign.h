// Which keys open which item in KeyTip mode. One level (the tabs, or the buttons and launchers
// of the panel shown) at a time: every item gets one or two characters from A-Z and 0-9,
// unique at its level, derived from its caption so the same content always gets the same keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel {

struct KeyTipItem {
  std::string caption;
  std::string fixed;  // keys the host set for the item; empty for the default
};

// The caption's letters and digits as KeyTip characters, in order: a letter with a plain A-Z
// base ("É") counts as that letter, upper case; other characters are skipped.
std::string KeyTipCharacters(std::string_view caption);

// Keys for each item, in the items' order. Fixed keys are kept as given (upper case) and no
// default takes them, unless they collide with an earlier item's fixed keys: that item keeps
// them, and the later one takes a default and is listed in `fell_back` (if given), in order.
// A default is the first character of the caption, else its later characters, else a digit;
// only an item none of these leaves unique gets two characters, and then no single key begins
// with its first, so typing is never ambiguous. An item that cannot be given keys at all (more
// than 36 share a first character) gets "".
std::vector<std::string> AssignKeyTips(const std::vector<KeyTipItem>& items,
                                       std::vector<size_t>* fell_back = nullptr);

// Whether typing one KeyTip could not be told from typing the other: they are equal, or one
// begins the other (any case).
bool KeyTipsCollide(std::string_view a, std::string_view b);

// Whether `keys` can be a KeyTip: one or two characters from A-Z, a-z and 0-9.
bool IsKeyTip(std::string_view keys);

}  // namespace zel
