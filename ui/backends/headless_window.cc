/*
 * Moves the window's clock forward, never back, then refreshes it.
 */
#include "ui/backends/headless_window.h"

#include <algorithm>

namespace zel::ui {

void HeadlessWindow::Wait(int64_t ms) {
  SetNow(Now() + std::max<int64_t>(ms, 0));
  Refresh();
}

}  // namespace zel::ui
