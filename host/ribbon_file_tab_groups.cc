/*
 * Turns the "tabGroups" array into structs in file order, stopping at the first fault.
 * ReadTabGroups builds each element's position, such as "tabGroups[1]", and passes it down through
 * ReadGroup and Text, so that Fail can name the exact field. No partial list is ever returned.
 */
#include "host/ribbon_file_tab_groups.h"

#include <initializer_list>

#include "ui/data/echo_text.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/json_text.h"

namespace zel::host {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(std::string_view file, const std::string& field, const std::string& what) {
  throw Error(ui::kErrFileFormat, "ribbon-view", std::string(file) + ": " + field + ": " + what);
}

std::string Text(std::string_view file, const json& group, const std::string& at, const char* key) {
  if (!group.contains(key)) Fail(file, at + "." + key, "missing");
  if (!group.at(key).is_string()) Fail(file, at + "." + key, "not a string");
  return group.at(key).get<std::string>();
}

RibbonFileTabGroup ReadGroup(std::string_view file, const json& group, const std::string& at) {
  if (!group.is_object()) Fail(file, at, "not an object");
  // Unknown names are looked for before required ones, so a misspelt "colour" is reported as an
  // unknown field rather than as a missing "color".
  for (const auto& [key, value] : group.items()) {
    if (key != "id" && key != "caption" && key != "color" && key != "visible") {
      Fail(file, at + "." + ui::EchoText(key), "unknown field");
    }
  }
  RibbonFileTabGroup g;
  g.id = Text(file, group, at, "id");
  g.caption = Text(file, group, at, "caption");
  const std::optional<ui::Color> color = ParseHexColor(Text(file, group, at, "color"));
  // Fail does not return, so the optional holds a value when it is read below.
  if (!color) Fail(file, at + ".color", "not a colour written #rrggbb");
  g.color = *color;
  // When absent, `visible` stays nullopt, which a caller can tell from a written false.
  if (group.contains("visible")) {
    if (!group.at("visible").is_boolean()) Fail(file, at + ".visible", "not true or false");
    g.visible = group.at("visible").get<bool>();
  }
  return g;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<ui::Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint8_t rgb[3];
  for (int i = 0; i < 3; ++i) {
    // Pass i reads characters 1 + 2i and 2 + 2i, skipping the "#". For "#e0a030" the first pass
    // gives 14 * 16 + 0 = 224, then come 160 and 48.
    const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    rgb[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return ui::Rgb(rgb[0], rgb[1], rgb[2]);
}

std::vector<RibbonFileTabGroup> ReadTabGroups(const json& doc, std::string_view file_name) {
  std::vector<RibbonFileTabGroup> out;
  if (!doc.contains("tabGroups")) return out;
  const json& groups = doc.at("tabGroups");
  if (!groups.is_array()) Fail(file_name, "tabGroups", "not an array");
  for (size_t i = 0; i < groups.size(); ++i) {
    out.push_back(ReadGroup(file_name, groups[i], "tabGroups[" + std::to_string(i) + "]"));
  }
  return out;
}

}  // namespace zel::host
