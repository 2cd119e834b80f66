// What hosts read back of the ribbon's keyboard access: the mode it is in, the item with the
// keyboard focus and the KeyTips shown.
#pragma once

#include <cstdint>
#include <string>

#include "zelribbon/bounds.h"

namespace zel {

enum class KeyboardMode : uint8_t { kNone, kKeyTips, kFocus };
// kDropDown: the lower part of a split button, reached by its own KeyTip. kGroup: a collapsed
// group's large button, whose KeyTip opens its popup; index is its place among the collapsed.
enum class KeyItemKind : uint8_t { kTab, kButton, kLauncher, kDropDown, kGroup };

// A tab, button or launcher the keyboard can reach, by element index (IDs may repeat).
struct KeyItem {
  KeyItemKind kind = KeyItemKind::kTab;
  int index = -1;
  std::string id;
  std::string caption;
  ui::Bounds area;  // the item's hit area, twips
  int block = -1;   // the category block a button or launcher belongs to
};

struct ShownKeyTip {
  KeyItemKind kind = KeyItemKind::kTab;
  std::string id;
  int index = -1;
  std::string keys;
};

}  // namespace zel
