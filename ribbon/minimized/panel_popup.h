// Blocks of a tab's panel shown in a popup: copies of what the ribbon's own elements show in
// an area of the panel, kept in step with them, the pointer and the keys handed back to the
// ribbon's own handlers. Hover, press, KeyTips and events are therefore the panel's, and the
// blocks look exactly as they are built, whichever blocks the area spans.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/overlay_mark.h"
#include "ui/core/popup.h"

namespace zel {

class PanelPopup : public ui::Popup {
 public:
  // `area`: the part of `source` shown, in its twips. `source` outlives the popup.
  PanelPopup(ui::PopupKind kind, std::string owner, ui::Surface& source, const ui::Bounds& area,
             ui::Color back);

  const ui::Bounds& Area() const { return area_; }
  // Copies the source's elements in the area again, after anything may have changed them.
  void Sync();

  // Runs after the pointer's click reached a source element, with the popup still open.
  std::function<void()> on_click;
  // Keys while the popup is open, for the ribbon's keyboard access.
  std::function<void(const ui::KeyArgs& args)> on_key;
  // The pointer went off the popup.
  std::function<void()> on_left;
  // What a dump or a script may point at, in the source's twips.
  std::function<std::vector<ui::PopupItem>()> items;
  // The KeyTips to show over the blocks, in the source's twips.
  std::function<ui::OverlayMarks()> badges;
  std::function<void(ui::PopupClose why)> on_closed;

  std::vector<ui::PopupItem> Items() const override;
  void PointerLeft() override;
  void Closed(ui::PopupClose why) override;

 private:
  struct Shown {
    ui::FamilyBase* family;
    int index;
    uint64_t id;
  };

  std::vector<Shown> InArea() const;
  void Rebuild(const std::vector<Shown>& shown);
  void ShowBadges();
  void CopyLook(const ui::Element& from, int copy);
  ui::Element* Source(int copy) const;
  void ConnectHandlers(ui::FamilyHandlers& h);
  ui::MouseArgs ToSource(const ui::MouseArgs& args) const;

  ui::Surface& source_;
  ui::Bounds area_;
  // Copy n + 1 shows shown_[n]; each copy lives in the family of its kind.
  std::vector<Shown> shown_;
  ui::ImageFamily image_{GetSurface(), "Panel_image"};
  ui::LabelFamily label_{GetSurface(), "Panel_label"};
  ui::LabelFamily badge_{GetSurface(), "Panel_keytip"};
};

}  // namespace zel
