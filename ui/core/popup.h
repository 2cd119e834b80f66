// A popup: a form of its own that a control opens over the window, anchored to a rectangle of
// the control (a drop-down menu under its button; later a group or a panel shown whole). It
// has its own elements, hit test, z-order and dirty areas, since it is a control on a form of
// its own; the window routes the pointer and the keys to it, draws it over the frame and
// closes it on a click outside, on Escape and when its owner loses the focus.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/user_control.h"
#include "ui/data/color.h"
#include "ui/data/geometry.h"

namespace zel::ui {

enum class PopupKind : uint8_t { kMenu, kGroup, kPanel };
std::string_view PopupKindName(PopupKind kind);

enum class PopupClose : uint8_t { kOutside, kEscape, kFocusLost, kOwner, kChosen };

// Something a popup holds that a script or a dump can point at; the rectangle is in the
// popup's own twips.
struct PopupItem {
  std::string kind;  // "button", "launcher", "menuitem"
  std::string id;
  std::string caption;
  Bounds rect;
};

// Where a popup of `width` x `height` goes for `anchor` in a `room` (all in the same twips):
// under the anchor, left edges aligned; above it when there is no room below but there is
// above; shifted left (never past the room's left edge) when it would pass the right edge.
Bounds PlacePopup(const Bounds& anchor, float width, float height, const Bounds& room);

class Popup : public UserControl {
 public:
  Popup(PopupKind kind, std::string owner);
  ~Popup() override;

  PopupKind Kind() const { return kind_; }
  // The ID of what opened it: a button, a category or a tab.
  const std::string& Owner() const { return owner_; }
  // Its own form, holding it alone at the origin, so that a renderer can draw it by itself.
  Form& GetForm() { return form_; }
  const Form& GetForm() const { return form_; }
  // Where it is, in the twips of its owner's form; set when opened.
  const Bounds& Rect() const { return rect_; }
  void SetRect(const Bounds& rect);
  // What it hangs from (its owner's rectangle), in the same twips; set when opened. A host
  // that shows popups in windows of their own places them beside it on its screen.
  const Bounds& Anchor() const { return anchor_; }
  void SetAnchor(const Bounds& anchor) { anchor_ = anchor; }
  // Tells one popup from the next, even one made where a closed one was.
  uint64_t Serial() const { return serial_; }

  // Drawn round it by the window: a soft shadow to the right and below.
  bool Shadow() const { return shadow_; }
  void SetShadow(bool shadow) { shadow_ = shadow; }

  virtual std::vector<PopupItem> Items() const { return {}; }
  // The pointer went off it.
  virtual void PointerLeft() {}
  // It was closed (already out of its owner's list) and goes once the input being handled
  // is done.
  virtual void Closed(PopupClose why) {}

 private:
  PopupKind kind_;
  std::string owner_;
  Form form_;
  Bounds rect_;
  Bounds anchor_;
  uint64_t serial_;
  bool shadow_ = true;
};

}  // namespace zel::ui
