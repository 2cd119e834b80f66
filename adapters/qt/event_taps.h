// The ribbon's event handlers are plain members the host may set at any time. Before each call
// that can raise an event the widget puts a tap in front of whatever handler is there, so that
// the host's handler still runs, first, and the widget hears the event after it.
#pragma once

#include <string>

#include "zelribbon/pixels.h"
#include "zelribbon/zel_ribbon.h"

namespace zel::qt {

// What the widget does with the ribbon's events, once the host's handlers have run.
class RibbonEventSink {
 public:
  virtual void TabClicked(const std::string& id, const std::string& caption) = 0;
  virtual void CatClicked(const std::string& id, const std::string& caption) = 0;
  virtual void ButtonClicked(const std::string& id, const std::string& caption) = 0;
  virtual void ButtonDroppedDown(const std::string& id, const std::string& caption,
                                 const PixelRect& rect) = 0;
  virtual void MenuItemClicked(const std::string& button, const std::string& item,
                               const std::string& caption) = 0;

 protected:
  ~RibbonEventSink() = default;
};

// Puts a tap to `sink` in front of each of the ribbon's five handlers that has none yet. A
// handler the host set since the last call is kept inside the new tap.
void TapEvents(ZelRibbon& ribbon, RibbonEventSink& sink);

}  // namespace zel::qt
