#include "host/ribbon_file.h"

#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "host/text_file.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/json_text.h"

namespace zel::host {
namespace {

using nlohmann::json;

class Reader {
 public:
  explicit Reader(std::string_view file_name) : file_(file_name) {}

  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw Error(ui::kErrFileFormat, "ribbon-view",
                file_ + ": " + (field.empty() ? what : field + ": " + what));
  }

  void OnlyKeys(const json& object, const std::string& field,
                std::initializer_list<const char*> keys) const {
    if (!object.is_object()) Fail(field, "not an object");
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) Fail(Join(field, ui::EchoText(key)), "unknown field");
    }
  }

  std::string String(const json& object, const std::string& field, const char* key,
                     std::optional<std::string> fallback = std::nullopt) const {
    if (!object.contains(key)) {
      if (fallback) return *fallback;
      Fail(Join(field, key), "missing");
    }
    const json& v = object.at(key);
    if (!v.is_string()) Fail(Join(field, key), "not a string");
    return v.get<std::string>();
  }

  std::optional<bool> OptionalBool(const json& object, const std::string& field,
                                   const char* key) const {
    if (!object.contains(key)) return std::nullopt;
    return Bool(object, field, key);
  }

  bool Bool(const json& object, const std::string& field, const char* key) const {
    if (!object.contains(key)) return false;
    const json& v = object.at(key);
    if (!v.is_boolean()) Fail(Join(field, key), "not true or false");
    return v.get<bool>();
  }

  int16_t Int16(const json& v, const std::string& field) const {
    if (!v.is_number_integer()) Fail(field, "not an integer");
    // Read as signed, a number past the signed range would wrap into it.
    const bool huge =
        v.is_number_unsigned() &&
        v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int16_t>::max());
    const auto n = huge ? int64_t{std::numeric_limits<int16_t>::max()} + 1 : v.get<int64_t>();
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) {
      Fail(field, "outside -32768 to 32767");
    }
    return static_cast<int16_t>(n);
  }

  float Twips(const json& v, const std::string& field) const {
    if (!v.is_number() || v.get<double>() < 15 || v.get<double>() > 15 * 8192) {
      Fail(field, "not a size in twips between 15 and 122880");
    }
    return v.get<float>();
  }

  const json& Array(const json& doc, const char* key) const {
    static const json kEmpty = json::array();
    if (!doc.contains(key)) return kEmpty;
    if (!doc.at(key).is_array()) Fail(key, "not an array");
    return doc.at(key);
  }

  static std::string Join(const std::string& field, const std::string& key) {
    return field.empty() ? key : field + "." + key;
  }
  static std::string Item(const char* array, size_t i) {
    return std::string(array) + "[" + std::to_string(i) + "]";
  }

 private:
  std::string file_;
};

ui::Variant ToVariant(const Reader& r, const json& v) {
  if (v.is_boolean()) return ui::Variant(v.get<bool>());
  if (v.is_number_integer()) return ui::Variant(v.get<int64_t>());
  if (v.is_number()) return ui::Variant(v.get<double>());
  if (v.is_string()) return ui::Variant(v.get<std::string>());
  r.Fail("buttonCenter", "not a Boolean, number or string");
}

// The states an entry's host changes after adding it, each left out when not given.
void ReadTabState(const Reader& r, const json& tab, const std::string& at, RibbonFileTab& t) {
  t.visible = r.OptionalBool(tab, at, "visible");
}

void ReadCategoryState(const Reader& r, const json& cat, const std::string& at,
                       RibbonFileCategory& c) {
  c.launcher_enabled = r.OptionalBool(cat, at, "launcherEnabled");
}

void ReadButtonState(const Reader& r, const json& button, const std::string& at,
                     RibbonFileButton& b) {
  b.enabled = r.OptionalBool(button, at, "enabled");
  b.checked = r.OptionalBool(button, at, "checked");
  b.split = r.OptionalBool(button, at, "split");
}

void ReadSelected(const Reader& r, const json& doc, RibbonFile& f) {
  if (doc.contains("selected")) f.selected = r.String(doc, "", "selected");
}

// After every Add call, so a state names entries that exist; a refused one is reported as the
// Add calls are.
template <class Call>
void ApplyItemStates(const RibbonFile& f, ZelRibbon& ribbon, Call&& call) {
  for (size_t i = 0; i < f.tabs.size(); ++i) {
    const RibbonFileTab& t = f.tabs[i];
    const std::string at = "tabs[" + std::to_string(i) + "]";
    if (t.visible) call(at + ".visible", [&] { ribbon.SetTabVisible(t.id, *t.visible); });
  }
  for (size_t i = 0; i < f.categories.size(); ++i) {
    const RibbonFileCategory& c = f.categories[i];
    const std::string at = "categories[" + std::to_string(i) + "]";
    if (c.launcher_enabled) {
      call(at + ".launcherEnabled",
           [&] { ribbon.SetCatLauncherEnabled(c.id, *c.launcher_enabled); });
    }
  }
  for (size_t i = 0; i < f.buttons.size(); ++i) {
    const RibbonFileButton& b = f.buttons[i];
    const std::string at = "buttons[" + std::to_string(i) + "]";
    if (b.enabled) call(at + ".enabled", [&] { ribbon.SetButtonEnabled(b.id, *b.enabled); });
    if (b.checked) call(at + ".checked", [&] { ribbon.SetButtonChecked(b.id, *b.checked); });
    if (b.split) call(at + ".split", [&] { ribbon.SetButtonSplit(b.id, *b.split); });
  }
  if (f.selected) call("selected", [&] { ribbon.SelectTab(*f.selected); });
}

// A theme by number, as the control takes it, or by its resource name in capitals as the
// catalogue spells it. A name in other letters, an unknown name or a number that is no theme
// is a warning: the number still goes to the control, which shows theme 0 for it; a name the
// reader does not know leaves theme 0.
void ReadTheme(const Reader& r, const json& v, RibbonFile& f) {
  static constexpr const char* kNames[] = {"BLACK", "BLUE", "SILVER"};
  if (v.is_string()) {
    const std::string name = v.get<std::string>();
    for (int16_t i = 0; i < 3; ++i) {
      if (name == kNames[i]) {
        f.theme = i;
        return;
      }
    }
    f.warnings.push_back("theme: \"" + ui::EchoText(name) +
                         "\" is no theme (\"BLACK\", \"BLUE\" or \"SILVER\", in capitals, or 0 "
                         "to 2); the default theme 0 is shown");
    return;
  }
  if (!v.is_number_integer()) r.Fail("theme", "not an integer or a theme name");
  f.theme = r.Int16(v, "theme");
  if (f.theme < 0 || f.theme > 2) {
    f.warnings.push_back("theme: " + std::to_string(f.theme) +
                         " is no theme (0 to 2); the control shows theme 0 for it");
  }
}

// "width" in twips, as the control's size is given, or "pixelWidth" in 1x pixels (15 twips
// each; at --scale S the picture is S times as many pixels wide). Both at once would leave a
// reader guessing which one counts, so that is refused.
void ReadWidth(const Reader& r, const json& doc, RibbonFile& f) {
  if (doc.contains("pixelWidth")) {
    if (doc.contains("width")) r.Fail("pixelWidth", "give either width (twips) or pixelWidth");
    const json& v = doc.at("pixelWidth");
    if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > 8192) {
      r.Fail("pixelWidth", "not a whole number of pixels between 1 and 8192");
    }
    f.width = static_cast<float>(v.get<int64_t>() * 15);
  } else if (doc.contains("width")) {
    f.width = r.Twips(doc.at("width"), "width");
  }
}

// An item of the image list by number, or a picture file by its path.
void ReadIcon(const Reader& r, const json& v, const std::string& field, RibbonFileButton& b) {
  if (v.is_string()) {
    b.icon_file = v.get<std::string>();
    if (b.icon_file.empty()) r.Fail(field, "an empty path");
    if (b.icon_file.find('\0') != std::string::npos) r.Fail(field, "a path holding a NUL");
    return;
  }
  if (!v.is_number_integer()) r.Fail(field, "not an integer or a path");
  b.icon = r.Int16(v, field);
}

}  // namespace

RibbonFile ParseRibbonFile(std::string_view text, std::string_view file_name) {
  const Reader r(file_name);
  if (std::optional<std::string> problem = ui::JsonTextProblem(text)) r.Fail("", *problem);
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  r.OnlyKeys(doc, "",
             {"theme", "buttonCenter", "width", "pixelWidth", "height", "tabs", "categories",
              "buttons", "selected"});
  RibbonFile f;
  if (doc.contains("theme")) ReadTheme(r, doc.at("theme"), f);
  if (doc.contains("buttonCenter")) f.button_center = ToVariant(r, doc.at("buttonCenter"));
  ReadWidth(r, doc, f);
  if (doc.contains("height")) f.height = r.Twips(doc.at("height"), "height");
  const json& tabs = r.Array(doc, "tabs");
  for (size_t i = 0; i < tabs.size(); ++i) {
    const std::string at = Reader::Item("tabs", i);
    r.OnlyKeys(tabs[i], at, {"id", "caption", "visible"});
    f.tabs.push_back({r.String(tabs[i], at, "id"), r.String(tabs[i], at, "caption")});
    ReadTabState(r, tabs[i], at, f.tabs.back());
  }
  const json& cats = r.Array(doc, "categories");
  for (size_t i = 0; i < cats.size(); ++i) {
    const std::string at = Reader::Item("categories", i);
    r.OnlyKeys(cats[i], at, {"id", "tab", "caption", "dialogLauncher", "launcherEnabled"});
    f.categories.push_back({r.String(cats[i], at, "id"), r.String(cats[i], at, "tab"),
                            r.String(cats[i], at, "caption"),
                            r.Bool(cats[i], at, "dialogLauncher")});
    ReadCategoryState(r, cats[i], at, f.categories.back());
  }
  const json& buttons = r.Array(doc, "buttons");
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string at = Reader::Item("buttons", i);
    const json& b = buttons[i];
    r.OnlyKeys(
        b, at,
        {"id", "category", "caption", "icon", "more", "tooltip", "enabled", "checked", "split"});
    if (!b.contains("icon")) r.Fail(at + ".icon", "missing");
    f.buttons.push_back({r.String(b, at, "id"), r.String(b, at, "category"),
                         r.String(b, at, "caption"), 0, r.Bool(b, at, "more"),
                         r.String(b, at, "tooltip", std::string()), std::string()});
    ReadIcon(r, b.at("icon"), at + ".icon", f.buttons.back());
    ReadButtonState(r, b, at, f.buttons.back());
  }
  ReadSelected(r, doc, f);
  return f;
}

RibbonFile LoadRibbonFile(const std::string& path) {
  return ParseRibbonFile(ReadTextFile(path, "ribbon file", "ribbon-view"), path);
}

int ApplyRibbonFile(const RibbonFile& f, ZelRibbon& ribbon, std::ostream& errors) {
  int refused = 0;
  auto call = [&](const std::string& where, auto&& fn) {
    try {
      fn();
    } catch (const Error& e) {
      ++refused;
      errors << "ribbon-view: " << where << ": error " << e.Number() << ": " << e.Description()
             << std::endl;
    }
  };
  ribbon.SetTheme(f.theme);
  if (f.button_center) call("buttonCenter", [&] { ribbon.SetButtonCenter(*f.button_center); });
  for (size_t i = 0; i < f.tabs.size(); ++i) {
    call("tabs[" + std::to_string(i) + "]",
         [&] { ribbon.AddTab(f.tabs[i].id, f.tabs[i].caption); });
  }
  for (size_t i = 0; i < f.categories.size(); ++i) {
    const RibbonFileCategory& c = f.categories[i];
    call("categories[" + std::to_string(i) + "]",
         [&] { ribbon.AddCat(c.id, c.tab, c.caption, c.dialog_launcher); });
  }
  for (size_t i = 0; i < f.buttons.size(); ++i) {
    const RibbonFileButton& b = f.buttons[i];
    call("buttons[" + std::to_string(i) + "]",
         [&] { ribbon.AddButton(b.id, b.category, b.caption, b.icon, b.more, b.tooltip); });
  }
  ApplyItemStates(f, ribbon, call);
  return refused;
}

}  // namespace zel::host
