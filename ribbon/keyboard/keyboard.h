// Keyboard access to the ribbon: KeyTip mode (Alt or F10 shows a key over every tab, then
// over the buttons and launchers of the tab chosen) and focus mode (arrows move a visible
// focus, Return or Space activates it). Both run the same routines a pointer click runs and
// raise the same events. The types here are what hosts, dumps and tests read back.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/overlay_mark.h"
#include "ui/data/geometry.h"
#include "zelribbon/keyboard.h"

namespace zel {

// "none", "keytips", "focus"; "tab", "button", "launcher": the words of the dump.
std::string_view KeyboardModeName(KeyboardMode mode);
std::string_view KeyItemKindName(KeyItemKind kind);

// The items and KeyTips of both levels as last read from the elements. A rebuild always shows
// or hides elements, so the surface's revision (with the tab count and the host's keys) tells
// when they must be read again; a key that only moves the focus reads nothing.
struct KeyLevels {
  bool valid = false;
  uint64_t revision = 0;
  int tab_count = -1;
  uint64_t tips_version = 0;
  uint64_t items_version = 0;
  std::vector<KeyItem> tabs;
  std::vector<KeyItem> panel;    // buttons in reading order, then launchers: KeyTip order
  std::vector<KeyItem> reading;  // block by block, each block's launcher after its buttons
  std::vector<std::string> tab_keys;
  std::vector<std::string> panel_keys;
  // The items whose host keys collided with an earlier item's, so that a default stands in,
  // since the host last changed its content or keys: each is recorded once, not at every
  // reading nor every time its tab comes back.
  std::set<std::string> fell_back;
};

// The KeyTip badges as last placed, for the same level, typed character and elements: placing
// them measures every caption's ink, and a frame asks for them more than once.
struct PlacedBadges {
  bool valid = false;
  uint64_t revision = 0;
  uint64_t items_version = 0;
  uint64_t tips_version = 0;
  int tab_count = -1;
  bool in_panel = false;
  std::string typed;
  ui::OverlayMarks marks;
};

// What the keyboard holds between keys; the items themselves are read from the elements
// each time, so a rebuild never leaves a stale item here.
struct KeyboardState {
  KeyboardMode mode = KeyboardMode::kNone;
  bool in_panel = false;  // KeyTips of the panel shown, or the focus in the panel
  std::string typed;      // the first character of a two-character KeyTip
  KeyItemKind focus_kind = KeyItemKind::kTab;
  int focus_index = -1;    // -1: no focus
  bool alt_alone = false;  // Alt is down and no other key has come since
  // Keys the host set, by ID.
  std::map<std::string, std::string, std::less<>> tab_tips;
  std::map<std::string, std::string, std::less<>> button_tips;
  std::map<std::string, std::string, std::less<>> cat_tips;
  uint64_t tips_version = 0;  // counts changes of the three above
  mutable KeyLevels levels;
  mutable PlacedBadges badges;
};

}  // namespace zel
