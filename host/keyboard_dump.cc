/*
 * Builds a JSON object from the ribbon's key mode, its focused item and its shown KeyTips. The
 * KeyTips come from the ribbon, but their rectangles come from the badge marks in the control's
 * overlay, and the two lists are joined by position.
 */
#include "host/keyboard_dump.h"

#include "ribbon/ribbon_control.h"
#include "ui/text/text.h"

namespace zel::host {

using nlohmann::ordered_json;

ordered_json DumpKeyboard(const ZelRibbon& ribbon) {
  ordered_json out;
  out["mode"] = std::string(KeyboardModeName(ribbon.KeyMode()));
  if (const std::optional<KeyItem> focus = ribbon.KeyboardFocus()) {
    ordered_json f;
    f["kind"] = std::string(KeyItemKindName(focus->kind));
    f["id"] = ui::SanitizeUtf8(focus->id);
    f["index"] = focus->index;
    out["focus"] = std::move(f);
  } else {
    out["focus"] = nullptr;
  }
  // The badges come in the order of the KeyTips they show.
  std::vector<ui::Bounds> badges;
  for (const ui::OverlayMark& m : ControlOf(ribbon).Overlay()) {
    if (m.kind == ui::OverlayKind::kBadge) badges.push_back(m.area);
  }
  ordered_json tips = ordered_json::array();
  const std::vector<ShownKeyTip> shown = ribbon.ShownKeyTips();
  for (size_t i = 0; i < shown.size(); ++i) {
    const ShownKeyTip& tip = shown[i];
    ordered_json t;
    t["kind"] = std::string(KeyItemKindName(tip.kind));
    t["id"] = ui::SanitizeUtf8(tip.id);
    t["index"] = tip.index;
    t["keys"] = tip.keys;
    // The n-th badge belongs to the n-th KeyTip; when there are fewer badges than KeyTips, the
    // later ones are written without a "rect" instead of reading past the end.
    if (i < badges.size()) {
      const ui::Bounds& b = badges[i];
      t["rect"] = {b.left, b.top, b.width, b.height};
    }
    tips.push_back(std::move(t));
  }
  out["keytips"] = std::move(tips);
  return out;
}

}  // namespace zel::host
