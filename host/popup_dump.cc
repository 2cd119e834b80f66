/*
 * Turns the open popups of a control into a JSON array, nesting each popup's items inside its
 * entry and moving their rectangles from popup to form coordinates.
 */
#include "host/popup_dump.h"

#include <memory>

#include "ui/core/popup.h"
#include "ui/data/utf8.h"

namespace zel::host {
namespace {

using nlohmann::ordered_json;

ordered_json Rect(const ui::Bounds& b) {
  return ordered_json::array({b.left, b.top, b.width, b.height});
}

}  // namespace

ordered_json DumpPopups(const ui::UserControl& control) {
  const auto& open = control.Popups().Open();
  if (open.empty()) return nullptr;
  ordered_json popups = ordered_json::array();
  for (const std::unique_ptr<ui::Popup>& p : open) {
    const ui::Bounds& at = p->Rect();
    ordered_json items = ordered_json::array();
    for (const ui::PopupItem& item : p->Items()) {
      // Item rectangles are relative to the popup's corner, so its left and top are added: an item
      // at 30, 60 in a popup at 300, 900 is written at 330, 960, with its size unchanged.
      items.push_back({{"kind", item.kind},
                       {"id", ui::SanitizeUtf8(item.id)},
                       {"caption", ui::SanitizeUtf8(item.caption)},
                       {"rect", Rect({at.left + item.rect.left, at.top + item.rect.top,
                                      item.rect.width, item.rect.height})}});
    }
    popups.push_back({{"kind", std::string(ui::PopupKindName(p->Kind()))},
                      {"owner", ui::SanitizeUtf8(p->Owner())},
                      {"rect", Rect(at)},
                      {"items", std::move(items)}});
  }
  return popups;
}

}  // namespace zel::host
