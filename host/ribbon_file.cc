/*
 * Reads a ribbon description from JSON into a RibbonFile and plays it back as calls on a
 * ZelRibbon. Parsing is strict: Reader raises an error at the first unknown key, missing field or
 * wrong type, while a theme that does not exist is merely noted in the warnings. Applying is
 * lenient: a refused call for an item is reported and counted, and the next one follows. AddItems
 * and ApplyItemStates take the function that runs each call, which is how ApplyRibbonFile and
 * AddRibbonItems share the Add calls but treat errors differently.
 */
#include "host/ribbon_file.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "host/color_scheme_key.h"
#include "host/json_numbers.h"
#include "host/ribbon_file_collapse.h"
#include "host/text_file.h"
#include "skins/catalogue.h"
#include "ui/data/echo_text.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/json_text.h"

namespace zel::host {
namespace {

using nlohmann::json;

// Checks and converts single values. It holds nothing but the file name for messages; the path of
// the value being read, such as "buttons[2]", is passed in by the caller and extended by Join and
// Item.
class Reader {
 public:
  explicit Reader(std::string_view file_name) : file_(file_name) {}

  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw Error(ui::kErrFileFormat, "ribbon-view",
                file_ + ": " + (field.empty() ? what : field + ": " + what));
  }

  // Also checks that the value is an object at all, so it has to come before the lookups by key:
  // on a string or number those would report a field as missing.
  void OnlyKeys(const json& object, const std::string& field,
                std::initializer_list<const char*> keys) const {
    if (!object.is_object()) Fail(field, "not an object");
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) Fail(Join(field, ui::EchoText(key)), "unknown field");
    }
  }

  // Without a fallback the field is required. The fallback stands in for an absent field, not for
  // a wrong one: a number under the key fails either way.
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

  // Keeps an absent field apart from false, so that a later step can tell "leave the control as it
  // is" from "switch it off".
  std::optional<bool> OptionalBool(const json& object, const std::string& field,
                                   const char* key) const {
    if (!object.contains(key)) return std::nullopt;
    return Bool(object, field, key);
  }

  // An absent field counts as false; use OptionalBool where the difference matters.
  bool Bool(const json& object, const std::string& field, const char* key) const {
    if (!object.contains(key)) return false;
    const json& v = object.at(key);
    if (!v.is_boolean()) Fail(Join(field, key), "not true or false");
    return v.get<bool>();
  }

  int16_t Int16(const json& v, const std::string& field) const {
    // The JSON library stores 7.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!v.is_number_integer()) Fail(field, "not an integer");
    const std::optional<int16_t> n = SixteenBit(v);
    if (!n) Fail(field, "outside -32768 to 32767");
    return *n;
  }

  float Twips(const json& v, const std::string& field) const {
    // Compared as a double, before narrowing to float; both limits are themselves accepted.
    if (!v.is_number() || v.get<double>() < kMinSideTwips || v.get<double>() > kMaxSideTwips) {
      Fail(field, "not a size in twips between 15 and 122880");
    }
    return v.get<float>();
  }

  const json& Array(const json& doc, const char* key) const {
    // Static because a reference to it is returned; an absent array then reads like an empty one.
    // The other return refers into doc, which must outlive its use.
    static const json kEmpty = json::array();
    if (!doc.contains(key)) return kEmpty;
    if (!doc.at(key).is_array()) Fail(key, "not an array");
    return doc.at(key);
  }

  // At the top level field is empty and the key stands alone: "" and "theme" give "theme",
  // "tabs[2]" and "id" give "tabs[2].id".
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
  // Tested before is_number, which is true for integers too and would turn 1 into a double. Null,
  // arrays and objects fall through to the failure.
  if (v.is_number_integer()) return ui::Variant(v.get<int64_t>());
  if (v.is_number()) return ui::Variant(v.get<double>());
  if (v.is_string()) return ui::Variant(v.get<std::string>());
  r.Fail("buttonCenter", "not a Boolean, number or string");
}

// Each entry in the order its fields are checked; the states its host changes after adding
// it are left out when not given.
RibbonFileTab ReadTab(const Reader& r, const json& tab, const std::string& at) {
  r.OnlyKeys(tab, at, {"id", "caption", "visible", "group"});
  RibbonFileTab t;
  t.id = r.String(tab, at, "id");
  t.caption = r.String(tab, at, "caption");
  t.visible = r.OptionalBool(tab, at, "visible");
  // Left unset when absent, so ApplyItemStates makes no SetTabGroup call for the tab.
  if (tab.contains("group")) t.group = r.String(tab, at, "group");
  return t;
}

RibbonFileCategory ReadCategory(const Reader& r, const json& cat, const std::string& at) {
  r.OnlyKeys(cat, at, {"id", "tab", "caption", "dialogLauncher", "launcherEnabled"});
  RibbonFileCategory c;
  c.id = r.String(cat, at, "id");
  c.tab = r.String(cat, at, "tab");
  c.caption = r.String(cat, at, "caption");
  c.dialog_launcher = r.Bool(cat, at, "dialogLauncher");
  c.launcher_enabled = r.OptionalBool(cat, at, "launcherEnabled");
  return c;
}

// An item of the image list by number, or a picture file by its path.
void ReadIcon(const Reader& r, const json& v, const std::string& field, RibbonFileButton& b) {
  if (v.is_string()) {
    b.icon_file = v.get<std::string>();
    if (b.icon_file.empty()) r.Fail(field, "an empty path");
    // JSON can carry a NUL as an escape, and a function taking a C string would end the path there
    // and open a different file.
    if (b.icon_file.find('\0') != std::string::npos) r.Fail(field, "a path holding a NUL");
    return;
  }
  if (!v.is_number_integer()) r.Fail(field, "not an integer or a path");
  b.icon = r.Int16(v, field);
}

RibbonFileMenuItem ReadMenuItem(const Reader& r, const json& item, const std::string& at) {
  r.OnlyKeys(item, at, {"id", "caption", "icon", "enabled", "checked", "separator"});
  RibbonFileMenuItem m;
  m.id = r.String(item, at, "id");
  m.caption = r.String(item, at, "caption");
  // Unlike a button's icon, this one has to be a number; a path is refused by Int16.
  if (item.contains("icon")) m.icon = r.Int16(item.at("icon"), at + ".icon");
  m.enabled = r.OptionalBool(item, at, "enabled").value_or(true);
  m.checked = r.Bool(item, at, "checked");
  m.separator = r.Bool(item, at, "separator");
  return m;
}

std::vector<RibbonFileMenuItem> ReadMenu(const Reader& r, const json& button,
                                         const std::string& at) {
  std::vector<RibbonFileMenuItem> menu;
  // An absent menu and an empty array give the same result, and ApplyItemStates then makes no
  // SetButtonMenu call.
  if (!button.contains("menu")) return menu;
  const json& items = button.at("menu");
  if (!items.is_array()) r.Fail(at + ".menu", "not an array");
  for (size_t i = 0; i < items.size(); ++i) {
    // Nested paths build up, so a bad icon is reported as "buttons[2].menu[0].icon".
    menu.push_back(ReadMenuItem(r, items[i], at + "." + Reader::Item("menu", i)));
  }
  return menu;
}

RibbonFileButton ReadButton(const Reader& r, const json& button, const std::string& at) {
  r.OnlyKeys(button, at,
             {"id", "category", "caption", "icon", "more", "tooltip", "enabled", "checked", "split",
              "menu", "description"});
  // Checked here because ReadIcon gets the value itself: at("icon") below would throw the JSON
  // library's own exception, without file and field, if the key were absent.
  if (!button.contains("icon")) r.Fail(at + ".icon", "missing");
  RibbonFileButton b;
  b.id = r.String(button, at, "id");
  b.category = r.String(button, at, "category");
  b.caption = r.String(button, at, "caption");
  b.more = r.Bool(button, at, "more");
  b.tooltip = r.String(button, at, "tooltip", std::string());
  ReadIcon(r, button.at("icon"), at + ".icon", b);
  b.enabled = r.OptionalBool(button, at, "enabled");
  b.checked = r.OptionalBool(button, at, "checked");
  b.split = r.OptionalBool(button, at, "split");
  b.menu = ReadMenu(r, button, at);
  b.description = r.String(button, at, "description", std::string());
  return b;
}

void ReadSelected(const Reader& r, const json& doc, RibbonFile& f) {
  if (doc.contains("selected")) f.selected = r.String(doc, "", "selected");
}

// Each Add call through `call(where, add)`, where is "tabs[2]" and the like.
template <class Call>
void AddItems(const RibbonFile& f, ZelRibbon& ribbon, Call&& call) {
  // A category names its tab and a button names its category, so owners are added before what
  // refers to them. The lambdas capture by reference, loop locals included, so `call` must run
  // them at once and not keep them.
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
}

// After every Add call, so a state names entries that exist; a refused one is reported as the
// Add calls are.
std::vector<MenuItem> MenuOf(const RibbonFileButton& b, const ui::ImageList* icons) {
  std::vector<MenuItem> menu;
  for (const RibbonFileMenuItem& m : b.menu) {
    // Without an icon number or an image list the item gets a null picture and keeps its other
    // fields.
    ui::PicturePtr picture = m.icon && icons ? icons->Item(*m.icon) : nullptr;
    menu.push_back({m.id, m.caption, std::move(picture), m.enabled, m.checked, m.separator});
  }
  return menu;
}

template <class Call>
void ApplyItemStates(const RibbonFile& f, ZelRibbon& ribbon, Call&& call,
                     const ui::ImageList* icons) {
  // Groups are declared first because a tab's "group" below refers to one by ID.
  for (size_t i = 0; i < f.tab_groups.size(); ++i) {
    const RibbonFileTabGroup& g = f.tab_groups[i];
    call("tabGroups[" + std::to_string(i) + "]",
         [&] { ribbon.AddTabGroup(g.id, g.caption, g.color); });
  }
  for (size_t i = 0; i < f.tabs.size(); ++i) {
    const RibbonFileTab& t = f.tabs[i];
    const std::string at = "tabs[" + std::to_string(i) + "]";
    // A call is made for a state that the file gives, even if it matches the default: "visible":
    // true still calls SetTabVisible, an absent field does not.
    if (t.visible) call(at + ".visible", [&] { ribbon.SetTabVisible(t.id, *t.visible); });
    if (t.group) call(at + ".group", [&] { ribbon.SetTabGroup(t.id, *t.group); });
  }
  // A second pass over the groups, so that the tabs have joined them before a group is shown or
  // hidden.
  for (size_t i = 0; i < f.tab_groups.size(); ++i) {
    const RibbonFileTabGroup& g = f.tab_groups[i];
    const std::string at = "tabGroups[" + std::to_string(i) + "]";
    if (g.visible) call(at + ".visible", [&] { ribbon.SetTabGroupVisible(g.id, *g.visible); });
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
    if (!b.menu.empty()) call(at + ".menu", [&] { ribbon.SetButtonMenu(b.id, MenuOf(b, icons)); });
    // An empty description cannot be told from an absent one, as ReadButton uses an empty string
    // for both.
    if (!b.description.empty()) {
      call(at + ".description", [&] { ribbon.SetButtonToolTipDescription(b.id, b.description); });
    }
  }
  // Last, so that the tabs and groups already have their final visibility when the selection is
  // made.
  if (f.selected) call("selected", [&] { ribbon.SelectTab(*f.selected); });
}

// "\"BLACK\", \"BLUE\" or \"SILVER\"", as the catalogue spells them.
std::string QuotedThemeNames() {
  std::string names;
  for (int16_t i = 0; i < skins::kThemeCount; ++i) {
    // The separator goes before a name: with three themes, i = 1 adds ", " and i = 2, the last,
    // adds " or ".
    if (i > 0) names += i + 1 == skins::kThemeCount ? " or " : ", ";
    names += "\"" + std::string(skins::ThemeTypeName(i)) + "\"";
  }
  return names;
}

// A theme by number, as the control takes it, or by its resource name in capitals as the
// catalogue spells it. A name in other letters, an unknown name or a number that is no theme
// is a warning: the number still goes to the control, which shows theme 0 for it; a name the
// reader does not know leaves theme 0.
void ReadTheme(const Reader& r, const json& v, RibbonFile& f) {
  // With three themes this reads "0 to 2".
  const std::string numbers = "0 to " + std::to_string(skins::kThemeCount - 1);
  if (v.is_string()) {
    const std::string name = v.get<std::string>();
    for (int16_t i = 0; i < skins::kThemeCount; ++i) {
      if (name == skins::ThemeTypeName(i)) {
        f.theme = i;
        return;
      }
    }
    f.warnings.push_back("theme: \"" + ui::EchoText(name) + "\" is no theme (" +
                         QuotedThemeNames() + ", in capitals, or " + numbers +
                         "); the default theme 0 is shown");
    return;
  }
  if (!v.is_number_integer()) r.Fail("theme", "not an integer or a theme name");
  // A number outside 16 bits is an error here, while one that fits but is no theme goes on to the
  // warning: 40000 fails, -1 warns.
  f.theme = r.Int16(v, "theme");
  if (f.theme < 0 || f.theme >= skins::kThemeCount) {
    f.warnings.push_back("theme: " + std::to_string(f.theme) + " is no theme (" + numbers +
                         "); the control shows theme 0 for it");
  }
}

// "width" in twips, as the control's size is given, or "pixelWidth" in 1x pixels (15 twips
// each; at --scale S the picture is S times as many pixels wide). Both at once would leave a
// reader guessing which one counts, so that is refused.
void ReadWidth(const Reader& r, const json& doc, RibbonFile& f) {
  if (doc.contains("pixelWidth")) {
    if (doc.contains("width")) r.Fail("pixelWidth", "give either width (twips) or pixelWidth");
    const json& v = doc.at("pixelWidth");
    // The type is tested first, so a fraction or a string never reaches get, and the range is
    // checked in 64 bits before the conversion to float.
    if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > kMaxSidePixels) {
      r.Fail("pixelWidth", "not a whole number of pixels between 1 and 8192");
    }
    // At 15 twips a pixel, 635 pixels give 9525 twips, the same as the default width.
    f.width = static_cast<float>(v.get<int64_t>()) * ui::kTwipsPerPixel;
  } else if (doc.contains("width")) {
    f.width = r.Twips(doc.at("width"), "width");
  }
}

}  // namespace

RibbonFile ParseRibbonFile(std::string_view text, std::string_view file_name) {
  const Reader r(file_name);
  // Malformed text is caught here, with a description of the problem. The parse below does not
  // throw: on failure it returns a discarded value, which OnlyKeys would refuse as "not an
  // object".
  if (std::optional<std::string> problem = ui::JsonTextProblem(text)) r.Fail("", *problem);
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  r.OnlyKeys(doc, "",
             {"theme", "colorScheme", "buttonCenter", "width", "pixelWidth", "height", "tabs",
              "categories", "buttons", "selected", "rightToLeft", "tabGroups", "collapseToFit",
              "minimized"});
  RibbonFile f;
  if (doc.contains("theme")) ReadTheme(r, doc.at("theme"), f);
  if (doc.contains("colorScheme")) {
    const json& v = doc.at("colorScheme");
    // A value that is not a string leaves color_scheme unset, as an unknown name does, so the
    // single check below covers both.
    if (v.is_string()) f.color_scheme = ColorSchemeNamed(v.get<std::string>());
    if (!f.color_scheme) r.Fail("colorScheme", "not \"light\" or \"dark\"");
  }
  if (doc.contains("buttonCenter")) f.button_center = ToVariant(r, doc.at("buttonCenter"));
  ReadWidth(r, doc, f);
  if (doc.contains("height")) f.height = r.Twips(doc.at("height"), "height");
  const json& tabs = r.Array(doc, "tabs");
  for (size_t i = 0; i < tabs.size(); ++i) {
    f.tabs.push_back(ReadTab(r, tabs[i], Reader::Item("tabs", i)));
  }
  const json& cats = r.Array(doc, "categories");
  for (size_t i = 0; i < cats.size(); ++i) {
    f.categories.push_back(ReadCategory(r, cats[i], Reader::Item("categories", i)));
  }
  const json& buttons = r.Array(doc, "buttons");
  for (size_t i = 0; i < buttons.size(); ++i) {
    f.buttons.push_back(ReadButton(r, buttons[i], Reader::Item("buttons", i)));
  }
  // Takes the document and file name instead of the Reader, as does ReadCollapseToFit below.
  f.tab_groups = ReadTabGroups(doc, file_name);
  ReadSelected(r, doc, f);
  // Absent and false mean the same here. "minimized" stays optional because false is a request of
  // its own: it lets Ctrl+F1 fold the ribbon.
  f.right_to_left = r.OptionalBool(doc, "", "rightToLeft").value_or(false);
  f.collapse_to_fit = ReadCollapseToFit(doc, file_name);
  f.minimized = r.OptionalBool(doc, "", "minimized");
  return f;
}

RibbonFile LoadRibbonFile(const std::string& path) {
  // The path doubles as the file name in error messages.
  return ParseRibbonFile(ReadTextFile(path, "ribbon file", "ribbon-view"), path);
}

int ApplyRibbonFile(const RibbonFile& f, ZelRibbon& ribbon, std::ostream& errors,
                    const ui::ImageList* icons) {
  int refused = 0;
  // Catches just the control's own Error; other exceptions, and errors from the setters called
  // directly below, leave this function and end the whole run.
  auto call = [&](const std::string& where, auto&& fn) {
    try {
      fn();
    } catch (const Error& e) {
      ++refused;
      errors << "ribbon-view: " << where << ": error " << e.Number() << ": "
             << ui::EscapeForEcho(e.Description()) << std::endl;
    }
  };
  // The scheme before the theme, so that the theme is loaded once, in it.
  if (f.color_scheme) ribbon.SetColorScheme(*f.color_scheme);
  // Not wrapped in `call`, and passed as read, even when ReadTheme has warned that the number is
  // no theme.
  ribbon.SetTheme(f.theme);
  if (f.button_center) call("buttonCenter", [&] { ribbon.SetButtonCenter(*f.button_center); });
  if (f.right_to_left) ribbon.SetRightToLeft(true);
  if (f.collapse_to_fit) ribbon.SetCollapseGroupsToFit(*f.collapse_to_fit);
  AddItems(f, ribbon, call);
  ApplyItemStates(f, ribbon, call, icons);
  // Comes after the items and the selection, so the ribbon is folded once its content is complete.
  if (f.minimized) ribbon.SetMinimized(*f.minimized);
  return refused;
}

void AddRibbonItems(const RibbonFile& file, ZelRibbon& ribbon) {
  // Runs each call directly and ignores where it came from, so the first error reaches the caller
  // and the remaining items are not added.
  AddItems(file, ribbon, [](const std::string&, auto&& fn) { fn(); });
}

}  // namespace zel::host
