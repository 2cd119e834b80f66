#include "host/keyboard_dump.h"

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
  ordered_json tips = ordered_json::array();
  for (const ShownKeyTip& tip : ribbon.ShownKeyTips()) {
    ordered_json t;
    t["kind"] = std::string(KeyItemKindName(tip.kind));
    t["id"] = ui::SanitizeUtf8(tip.id);
    t["index"] = tip.index;
    t["keys"] = tip.keys;
    tips.push_back(std::move(t));
  }
  out["keytips"] = std::move(tips);
  return out;
}

}  // namespace zel::host
