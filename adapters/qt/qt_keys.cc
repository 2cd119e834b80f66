/*
 * Translates Qt key codes by range arithmetic for letters, digits and F1 to F12 and by a switch
 * for the rest, and rebuilds the modifier set flag by flag.
 */
#include "adapters/qt/qt_keys.h"

#include <cstdint>

namespace zel::qt {
namespace {

// Holds only while Key lists each run consecutively in Qt's order; n is not checked here, so
// callers test the range first.
Key Offset(Key first, int n) { return static_cast<Key>(static_cast<uint8_t>(first) + n); }

}  // namespace

Key RibbonKeyOf(int qt_key) {
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return Offset(Key::kA, qt_key - Qt::Key_A);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return Offset(Key::k0, qt_key - Qt::Key_0);
  // F10 is 9 past F1, so it gives kF1 + 9; F13 falls through to kNone.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return Offset(Key::kF1, qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::kReturn;
    case Qt::Key_Space:
      return Key::kSpace;
    case Qt::Key_Escape:
      return Key::kEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Qt's name for Shift+Tab; the modifier comes with it
      return Key::kTab;
    case Qt::Key_Left:
      return Key::kLeft;
    case Qt::Key_Right:
      return Key::kRight;
    case Qt::Key_Up:
      return Key::kUp;
    case Qt::Key_Down:
      return Key::kDown;
    case Qt::Key_Home:
      return Key::kHome;
    case Qt::Key_End:
      return Key::kEnd;
    case Qt::Key_Alt:
      return Key::kAlt;
    case Qt::Key_Shift:
      return Key::kShift;
    case Qt::Key_Control:
      return Key::kControl;
    default:
      return Key::kNone;
  }
}

// Flags without a test here, such as Meta and keypad, are dropped.
KeyModifiers RibbonModifiersOf(Qt::KeyboardModifiers modifiers) {
  KeyModifiers out = KeyModifiers::kNone;
  if (modifiers & Qt::ShiftModifier) out = out | KeyModifiers::kShift;
  if (modifiers & Qt::ControlModifier) out = out | KeyModifiers::kControl;
  if (modifiers & Qt::AltModifier) out = out | KeyModifiers::kAlt;
  return out;
}

}  // namespace zel::qt
