// The ribbon of a real window on the accessibility bus, when one is there: the tools'
// application and frame, the tree, its actions and its changes, dispatched from the window's
// loop. With no bus named in the environment it does nothing and costs nothing; with one, it
// starts once the first frame is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "a11y/atk/atk_bridge.h"
#include "ribbon/zel_ribbon.h"
#include "ui/backends/sdl_window.h"

namespace zel::host {

class AccessibleWindow {
 public:
  AccessibleWindow(ui::SdlWindow& window, ZelRibbon& ribbon, const std::string& program,
                   const std::string& title);
  ~AccessibleWindow();
  AccessibleWindow(const AccessibleWindow&) = delete;
  AccessibleWindow& operator=(const AccessibleWindow&) = delete;

  bool Exposed() const { return bridge_ != nullptr; }

 private:
  int64_t Pass();
  void Start();

  ui::SdlWindow& window_;
  ZelRibbon& ribbon_;
  std::string program_;
  std::string title_;
  bool tried_ = false;
  std::unique_ptr<a11y::AccessibilityBridge> bridge_;
};

}  // namespace zel::host
