/*
 * Wraps the ribbon's handlers in function objects that call the host's handler, then the sink.
 * TapEvents recognises its own wrappers by their type and sink, so repeated calls add no second
 * layer. The sink is held as a plain pointer and must outlive the taps.
 */
#include "adapters/qt/event_taps.h"

#include <utility>

namespace zel::qt {
namespace {

using ClickMethod = void (RibbonEventSink::*)(const std::string&, const std::string&);

// Serves the three events that carry an ID and a caption; `then` says which sink method follows.
struct ClickTap {
  RibbonEvent host;
  RibbonEventSink* sink;
  ClickMethod then;

  void operator()(const std::string& id, const std::string& caption) const {
    // Copies: the host's handler may replace this tap, or change what the arguments refer to.
    const ClickTap keep = *this;
    const std::string id_copy = id;
    const std::string caption_copy = caption;
    // The host may have set no handler, and calling an empty std::function throws.
    if (keep.host) keep.host(id_copy, caption_copy);
    (keep.sink->*keep.then)(id_copy, caption_copy);
  }
};

struct DropDownTap {
  RibbonDropDownEvent host;
  RibbonEventSink* sink;

  void operator()(const std::string& id, const std::string& caption, const PixelRect& rect) const {
    // If the host's handler assigns ButtonDropDown, this object is destroyed during the call, so
    // only locals are used after it.
    const DropDownTap keep = *this;
    const std::string id_copy = id;
    const std::string caption_copy = caption;
    const PixelRect rect_copy = rect;
    if (keep.host) keep.host(id_copy, caption_copy, rect_copy);
    keep.sink->ButtonDroppedDown(id_copy, caption_copy, rect_copy);
  }
};

struct MenuItemTap {
  RibbonMenuItemEvent host;
  RibbonEventSink* sink;

  void operator()(const std::string& button, const std::string& item,
                  const std::string& caption) const {
    // Copied whole for the same reason: host and sink must survive a new MenuItemClick.
    const MenuItemTap keep = *this;
    const std::string button_copy = button;
    const std::string item_copy = item;
    const std::string caption_copy = caption;
    if (keep.host) keep.host(button_copy, item_copy, caption_copy);
    keep.sink->MenuItemClicked(button_copy, item_copy, caption_copy);
  }
};

void Tap(RibbonEvent& handler, RibbonEventSink& sink, ClickMethod then) {
  // target gives null for an empty handler or one of another type, so both get wrapped, as does a
  // tap to another sink.
  const ClickTap* tap = handler.target<ClickTap>();
  if (tap && tap->sink == &sink) return;
  // The new tap is complete before the assignment, so the old handler can be moved into its own
  // replacement.
  handler = ClickTap{std::move(handler), &sink, then};
}

}  // namespace

void TapEvents(ZelRibbon& ribbon, RibbonEventSink& sink) {
  Tap(ribbon.TabClick, sink, &RibbonEventSink::TabClicked);
  Tap(ribbon.CatClick, sink, &RibbonEventSink::CatClicked);
  Tap(ribbon.ButtonClick, sink, &RibbonEventSink::ButtonClicked);
  const DropDownTap* tap = ribbon.ButtonDropDown.target<DropDownTap>();
  if (!tap || tap->sink != &sink) {
    ribbon.ButtonDropDown = DropDownTap{std::move(ribbon.ButtonDropDown), &sink};
  }
  const MenuItemTap* menu_tap = ribbon.MenuItemClick.target<MenuItemTap>();
  if (!menu_tap || menu_tap->sink != &sink) {
    ribbon.MenuItemClick = MenuItemTap{std::move(ribbon.MenuItemClick), &sink};
  }
}

}  // namespace zel::qt
