// The ribbon's popups as Qt::Popup widgets: each opens at the global position the ribbon
// placed it, paints what RenderPopup writes, gives the pointer to the ribbon in its own device
// pixels and the keys to the widget's own key path. Closed by Qt (a click outside it), it
// closes the ribbon's popup; closed by the ribbon, it goes.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "zelribbon/embedded_ribbon.h"
#include "zelribbon/popup_host.h"

class QKeyEvent;

namespace zel::qt {

class PopupWidget;

class PopupWidgets : public PopupHost {
 public:
  struct Hooks {
    // Before each input a popup forwards (the widget's taps go in front of the handlers).
    std::function<void()> before_input;
    // After it: brings the ribbon's frame and the popups' up to date.
    std::function<void()> after_input;
    // A key pressed (true) or let go in a popup, for the widget's own key path.
    std::function<void(QKeyEvent*, bool)> keys;
  };
  PopupWidgets(QWidget& owner, EmbeddedRibbon& ribbon, Hooks hooks);
  ~PopupWidgets() override;

  void OpenPopup(PopupId id, const PixelRect& anchor, const PixelRect& rect) override;
  void ClosePopup(PopupId id) override;

  // Copies what changed of each open popup into its widget and repaints that.
  void Render();
  bool Any() const { return !open_.empty(); }
  // The popup widget shown for `id`, if one is.
  QWidget* WidgetOf(PopupId id) const;

 private:
  QWidget& owner_;
  EmbeddedRibbon& ribbon_;
  Hooks hooks_;
  std::map<PopupId, QPointer<PopupWidget>> open_;
};

}  // namespace zel::qt
