/*
 * Copies the ribbon's tab groups into JSON, one object per group, with keys in the order they are
 * assigned.
 */
#include "host/tab_group_dump.h"

#include "ui/data/utf8.h"

namespace zel::host {

nlohmann::ordered_json DumpTabGroups(const ZelRibbon& ribbon) {
  const std::vector<TabGroupInfo> groups = ribbon.TabGroups();
  if (groups.empty()) return nullptr;
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const TabGroupInfo& g : groups) {
    nlohmann::ordered_json tabs = nlohmann::ordered_json::array();
    // Text is sanitized because nlohmann's dump throws on invalid UTF-8 by default.
    for (const std::string& tab : g.tabs) tabs.push_back(ui::SanitizeUtf8(tab));
    nlohmann::ordered_json group;
    group["id"] = ui::SanitizeUtf8(g.id);
    group["caption"] = ui::SanitizeUtf8(g.caption);
    group["visible"] = g.visible;
    group["tabs"] = std::move(tabs);
    // Four plain numbers in braces become a JSON array: left, top, width, height.
    group["rect"] = {g.header.left, g.header.top, g.header.width, g.header.height};
    out.push_back(std::move(group));
  }
  return out;
}

}  // namespace zel::host
