#include "host/form_design.h"

#include <nlohmann/json.hpp>

#include "host/form1_design_data.h"
#include "host/text_file.h"
#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::host {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(std::string_view file_name, const std::string& what) {
  throw Error(ui::kErrFileFormat, "form1", std::string(file_name) + ": " + what);
}

const json& Member(const json& object, const char* key, std::string_view file_name,
                   const std::string& path) {
  if (!object.is_object() || !object.contains(key)) {
    Fail(file_name, "missing field " + path + key);
  }
  return object.at(key);
}

float Number(const json& object, const char* key, std::string_view file_name,
             const std::string& path) {
  const json& v = Member(object, key, file_name, path);
  if (!v.is_number()) Fail(file_name, "field " + path + key + " is not a number");
  return v.get<float>();
}

}  // namespace

FormDesign ParseFormDesign(std::string_view text, std::string_view file_name) {
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) Fail(file_name, "not valid JSON");
  const json& form = Member(doc, "Form1", file_name, "");
  FormDesign d;
  d.file_name = file_name;
  const json& caption = Member(form, "Caption", file_name, "Form1.");
  if (!caption.is_string()) Fail(file_name, "field Form1.Caption is not a string");
  d.caption = caption.get<std::string>();
  d.client_width = Number(form, "ClientWidth", file_name, "Form1.");
  d.client_height = Number(form, "ClientHeight", file_name, "Form1.");
  const json& ribbon = Member(form, "ZelRibbon1", file_name, "Form1.");
  const std::string rp = "Form1.ZelRibbon1.";
  d.ribbon_left = Number(ribbon, "Left", file_name, rp);
  d.ribbon_top = Number(ribbon, "Top", file_name, rp);
  d.ribbon_width = Number(ribbon, "Width", file_name, rp);
  d.ribbon_height = Number(ribbon, "Height", file_name, rp);
  const json& props = Member(ribbon, "Properties", file_name, rp);
  // Writing a value out for the bag to read recurses once per level of nesting, so a deeply
  // nested one would overflow the stack: anything but an object of plain values is refused
  // before that.
  if (!props.is_object()) {
    Fail(file_name,
         rp + "Properties: expected a JSON object of properties, found " + props.type_name());
  }
  for (const auto& [key, value] : props.items()) {
    if (value.is_structured()) {
      Fail(file_name, rp + "Properties: property \"" + key + "\" holds " + value.type_name() +
                          ", not a Boolean, number or string");
    }
  }
  try {
    d.ribbon_properties = ui::PropertyBag::FromJson(props.dump());
  } catch (const Error& e) {
    Fail(file_name, rp + "Properties: " + e.Description());
  }
  return d;
}

FormDesign LoadFormDesign(const std::string& path) {
  return ParseFormDesign(ReadTextFile(path, "form design file", "form1"), path);
}

FormDesign BuiltInFormDesign() { return ParseFormDesign(kForm1DesignJson, "form1.design.json"); }

}  // namespace zel::host
