#include "host/accessible_window.h"

#include <exception>

#include "host/accessible_dump.h"
#include "ribbon/ribbon_control.h"
#include "ui/platform/shared_library.h"

namespace zel::host {
namespace {

// The bridge's library, loaded at the first window that may have a bus to show itself on.
struct BridgeModule {
  ZelA11yAtkBusPresent bus_present = nullptr;
  ZelA11yAtkCreate create = nullptr;
};

const BridgeModule* LoadBridgeModule() {
  static BridgeModule module;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (auto library = platform::SharedLibrary::Open(ZEL_A11Y_ATK_MODULE)) {
      module.bus_present = library->FindFunction<ZelA11yAtkBusPresent>("zel_a11y_atk_bus_present");
      module.create = library->FindFunction<ZelA11yAtkCreate>("zel_a11y_atk_create");
    }
  }
  return module.bus_present && module.create ? &module : nullptr;
}

a11y::AccessibleSource SourceOf(ui::SdlWindow& window, ZelRibbon& ribbon) {
  a11y::AccessibleSource source;
  source.tree = [&ribbon] { return ribbon.AccessibleTree(kRibbonAccessibleName); };
  // A handler's error goes where a pointer click's would.
  source.act = [&ribbon](std::string_view id, std::string_view action) {
    try {
      return ribbon.DoAccessibleAction(id, action);
    } catch (const std::exception& e) {
      ControlOf(ribbon).GetSurface().ReportError(e);
      return true;
    }
  };
  source.window = [&window] {
    const ui::PixelBox r = window.ScreenRect();
    return ui::AccessibleBounds{r.x0, r.y0, r.Width(), r.Height()};
  };
  return source;
}

}  // namespace

AccessibleWindow::AccessibleWindow(ui::SdlWindow& window, ZelRibbon& ribbon,
                                   const std::string& program, const std::string& title)
    : window_(window), ribbon_(ribbon), program_(program), title_(title) {
  if (!a11y::MayHaveAccessibilityBus()) return;
  // Started on the loop's first pass, after the first frame: looking for the bus, loading the
  // bridge and registering take some milliseconds, which the window's start need not wait for.
  window_.SetPassHook([this] { return Pass(); });
}

AccessibleWindow::~AccessibleWindow() {
  window_.SetPassHook(nullptr);
  if (bridge_) ribbon_.SetAccessibleListener(nullptr, "");
}

int64_t AccessibleWindow::Pass() {
  if (!tried_) {
    tried_ = true;
    Start();
  }
  return bridge_ ? bridge_->Iterate() : -1;
}

void AccessibleWindow::Start() {
  const BridgeModule* module = LoadBridgeModule();
  if (!module || !module->bus_present()) return;
  const a11y::AccessibleSource source = SourceOf(window_, ribbon_);
  std::unique_ptr<a11y::AccessibilityBridge> bridge(
      module->create(program_.c_str(), title_.c_str(), &source));
  if (!bridge || !bridge->Connect()) return;
  bridge_ = std::move(bridge);
  ribbon_.SetAccessibleListener(bridge_.get(), kRibbonAccessibleName);
}

}  // namespace zel::host
