#include "host/event_log.h"

#include "ui/model/text.h"

namespace zel::host {

std::string EscapeEventText(std::string_view text) {
  const std::string clean = ui::SanitizeUtf8(text);
  std::string out;
  out.reserve(clean.size());
  for (char c : clean) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

std::string EventLine(std::string_view event, std::string_view id, std::string_view caption) {
  return std::string(event) + "\t" + EscapeEventText(id) + "\t" + EscapeEventText(caption);
}

void LogEvents(ZelRibbon& ribbon, std::ostream& out) {
  auto printer = [&out](const char* name) {
    return [&out, name](const std::string& id, const std::string& caption) {
      out << EventLine(name, id, caption) << std::endl;
    };
  };
  ribbon.TabClick = printer("TabClick");
  ribbon.CatClick = printer("CatClick");
  ribbon.ButtonClick = printer("ButtonClick");
}

}  // namespace zel::host
