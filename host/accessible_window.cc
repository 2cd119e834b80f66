#include "host/accessible_window.h"

#include <exception>

#include "host/accessible_dump.h"
#include "ribbon/ribbon_control.h"

namespace zel::host {
namespace {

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
    const ui::PixelRect r = window.ScreenRect();
    return ui::AccessibleBounds{r.x0, r.y0, r.Width(), r.Height()};
  };
  return source;
}

}  // namespace

AccessibleWindow::AccessibleWindow(ui::SdlWindow& window, ZelRibbon& ribbon,
                                   const std::string& program, const std::string& title)
    : window_(window), ribbon_(ribbon) {
  if (!a11y::AccessibilityBusPresent()) return;
  auto bridge = std::make_unique<a11y::AtkBridge>(program, title, SourceOf(window, ribbon));
  if (!bridge->Connect()) return;
  bridge_ = std::move(bridge);
  ribbon_.SetAccessibleListener(bridge_.get(), kRibbonAccessibleName);
  window_.SetPassHook([this] { return bridge_->Iterate(); });
}

AccessibleWindow::~AccessibleWindow() {
  if (!bridge_) return;
  window_.SetPassHook(nullptr);
  ribbon_.SetAccessibleListener(nullptr, "");
}

}  // namespace zel::host
