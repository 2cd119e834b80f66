// Which target took the press of each held mouse button, and which took the first press of
// the current hold (the capture). A surface tracks elements with it, a window its controls.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "ui/core/input.h"

namespace zel::ui {

template <typename Target>
class PressTracker {
 public:
  // Records `target` as taking the press of `button`. A press of no button (kNone) is
  // recorded nowhere.
  void Press(MouseButton button, Target target) {
    const int slot = SlotOf(button);
    if (slot < 0) return;
    if (held_ == 0) capture_ = target;
    pressed_[slot] = std::move(target);
    held_ |= Bit(button);
  }

  // Ends the press of `button` and hands back the target that took it; nullopt for a
  // button that is not held (pressed outside, or released twice).
  std::optional<Target> Release(MouseButton button) {
    if (!Held(button)) return std::nullopt;
    const int slot = SlotOf(button);
    // Taken out before anyone acts on the release, which may press again.
    Target target = std::move(pressed_[slot]);
    pressed_[slot] = Target{};
    held_ &= static_cast<uint8_t>(~Bit(button));
    if (held_ == 0) capture_ = Target{};
    return target;
  }

  bool Held(MouseButton button) const { return SlotOf(button) >= 0 && (held_ & Bit(button)); }
  bool AnyHeld() const { return held_ != 0; }
  MouseButton ButtonsHeld() const { return static_cast<MouseButton>(held_); }
  // The target of the first press of the buttons held now; Target{} when none is held.
  const Target& Capture() const { return capture_; }
  // Per button, in the order left, right, middle: what took its press (Target{} if none).
  const Target& PressedBy(int slot) const { return pressed_[slot]; }
  static constexpr int kSlots = 3;

 private:
  static uint8_t Bit(MouseButton b) { return static_cast<uint8_t>(b); }
  static int SlotOf(MouseButton button) {
    switch (button) {
      case MouseButton::kLeft:
        return 0;
      case MouseButton::kRight:
        return 1;
      case MouseButton::kMiddle:
        return 2;
      default:
        return -1;
    }
  }

  Target pressed_[kSlots] = {};
  Target capture_ = {};
  uint8_t held_ = 0;
};

}  // namespace zel::ui
