// Keyboard access to the ribbon: KeyTip mode (Alt or F10 shows a key over every tab, then
// over the buttons and launchers of the tab chosen) and focus mode (arrows move a visible
// focus, Return or Space activates it). Both run the same routines a pointer click runs and
// raise the same events. The types here are what hosts, dumps and tests read back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/geometry.h"
#include "zelribbon/keyboard.h"

namespace zel {

// "none", "keytips", "focus"; "tab", "button", "launcher": the words of the dump.
std::string_view KeyboardModeName(KeyboardMode mode);
std::string_view KeyItemKindName(KeyItemKind kind);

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
};

}  // namespace zel
