// A window with no display: renders the form to memory, takes input by call or script, and
// keeps a clock that moves only when told to, so runs are reproducible.
#pragma once

#include "ui/pixels/window.h"

namespace zel::ui {

class HeadlessWindow : public Window {
 public:
  explicit HeadlessWindow(Form& form) : Window(form) {}

  // Advances the clock by `ms` (negative counts as zero) and repaints, so a tooltip that
  // came due shows.
  void Wait(int64_t ms) override;
};

}  // namespace zel::ui
