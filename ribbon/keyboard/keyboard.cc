// Keys: Alt alone or F10 enter and leave keyboard access, KeyTips and arrows reach an item,
// and reaching one runs the routine a pointer click on it runs.
#include <functional>

#include "ribbon/keyboard/keytip_assign.h"
#include "ribbon/ribbon_impl.h"

namespace zel {
namespace {

using ui::Key;

bool IsArrow(Key k) {
  return k == Key::kLeft || k == Key::kRight || k == Key::kUp || k == Key::kDown ||
         k == Key::kHome || k == Key::kEnd || k == Key::kTab;
}

// Tells the accessibility listener where a key left the focus, however the key's routine ends.
struct NotifyAtEnd {
  std::function<void()> notify;
  ~NotifyAtEnd() { notify(); }
};

}  // namespace

void ZelRibbon::Impl::KeyUp(Key key, KeyModifiers) {
  const NotifyAtEnd tell{[this] { NotifyAccessible(); }};
  if (key != Key::kAlt || !keyboard_.alt_alone) return;
  keyboard_.alt_alone = false;
  ToggleKeyboard();
}

void ZelRibbon::Impl::KeyDown(Key key, KeyModifiers modifiers) {
  const NotifyAtEnd tell{[this] { NotifyAccessible(); }};
  if (key == Key::kAlt) {
    keyboard_.alt_alone = true;
    return;
  }
  keyboard_.alt_alone = false;
  // Ctrl+F1 folds the ribbon only for a host that asked for folding at all, so that one that
  // never did sees the key do what it always did.
  if (key == Key::kF1 && modifiers == KeyModifiers::kControl && minimizing_asked_) {
    SetMinimized(!minimized_);
    return;
  }
  if (key == Key::kF10) {
    ToggleKeyboard();
    return;
  }
  if (keyboard_.mode == KeyboardMode::kNone || key == Key::kShift || key == Key::kControl) {
    return;
  }
  const bool shift = ui::Has(modifiers, KeyModifiers::kShift);
  if (key == Key::kEscape) {
    BackOut();
  } else if (key == Key::kDown && OpenFocusedDropDown()) {
    // Down (or Alt+Down) on a split button opens its lower part.
  } else if (IsArrow(key)) {
    MoveFocus(ReadingKey(key), shift);
  } else if (key == Key::kReturn || key == Key::kSpace) {
    if (std::optional<KeyItem> focus = KeyboardFocus()) Activate(*focus);
  } else if (keyboard_.mode == KeyboardMode::kKeyTips && ui::KeyChar(key) != 0) {
    TypeKeyTip(ui::KeyChar(key));
  }
}

void ZelRibbon::Impl::ToggleKeyboard() {
  if (keyboard_.mode != KeyboardMode::kNone) {
    LeaveKeyboard();
    return;
  }
  keyboard_.mode = KeyboardMode::kKeyTips;
  keyboard_.in_panel = false;
  keyboard_.typed.clear();
  FocusSelectedTab();
}

void ZelRibbon::Impl::LeaveKeyboard() {
  keyboard_.mode = KeyboardMode::kNone;
  keyboard_.in_panel = false;
  keyboard_.typed.clear();
  keyboard_.focus_index = -1;
}

void ZelRibbon::Impl::LeaveKeyboardForHost() {
  if (keyboard_.mode == KeyboardMode::kNone) return;
  keyboard_.alt_alone = false;
  LeaveKeyboard();
  NotifyAccessible();
}

void ZelRibbon::Impl::FocusSelectedTab() {
  const std::vector<KeyItem>& tabs = LevelItems(false);
  keyboard_.focus_kind = KeyItemKind::kTab;
  keyboard_.focus_index = tabs.empty() ? -1 : tabs.front().index;
  for (const KeyItem& tab : tabs) {
    if (tab.index == items_.shown_tab) keyboard_.focus_index = tab.index;
  }
}

void ZelRibbon::Impl::BackOut() {
  if (!keyboard_.typed.empty()) {
    keyboard_.typed.clear();
  } else if (keyboard_.in_panel) {
    keyboard_.in_panel = false;
    FocusSelectedTab();
  } else {
    LeaveKeyboard();
  }
}

void ZelRibbon::Impl::TypeKeyTip(char c) {
  const std::string typed = keyboard_.typed + c;
  const std::vector<KeyItem>& items = LevelItems(keyboard_.in_panel);
  const std::vector<std::string>& keys = LevelKeyTips(keyboard_.in_panel);
  bool prefix = false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (keys[i] == typed) {
      keyboard_.typed.clear();
      Activate(items[i]);
      return;
    }
    prefix = prefix || (keys[i].size() > typed.size() && keys[i].starts_with(typed));
  }
  // A key no KeyTip begins with changes nothing.
  if (prefix) keyboard_.typed = typed;
}

// By value: the routines it runs rebuild what the cached items were read from.
void ZelRibbon::Impl::Activate(KeyItem item) {
  switch (item.kind) {
    case KeyItemKind::kTab:
      keyboard_.focus_kind = KeyItemKind::kTab;
      keyboard_.focus_index = item.index;
      // The panel level of KeyTips comes up whatever the host's handler does in between.
      if (keyboard_.mode == KeyboardMode::kKeyTips) keyboard_.in_panel = true;
      TabMouse_Click(item.index);
      break;
    case KeyItemKind::kButton:
      LeaveKeyboard();
      ClickButton(item.index, false);
      break;
    case KeyItemKind::kLauncher:
      LeaveKeyboard();
      CatDlgOver_Click(item.index);
      break;
    case KeyItemKind::kDropDown:
      LeaveKeyboard();
      ClickButton(item.index, true);
      break;
    case KeyItemKind::kGroup:
      keyboard_.typed.clear();
      OpenGroupFromKeys(item.index);
      return;
  }
  CloseGroupReachedByKeys();
}

bool ZelRibbon::Impl::OpenFocusedDropDown() {
  if (keyboard_.mode != KeyboardMode::kFocus) return false;
  const std::optional<KeyItem> focus = KeyboardFocus();
  if (!focus || focus->kind != KeyItemKind::kButton || !ButtonIsSplit(focus->index)) return false;
  KeyItem part = *focus;
  part.kind = KeyItemKind::kDropDown;
  Activate(part);
  return true;
}

}  // namespace zel
