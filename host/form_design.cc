#include "host/form_design.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "host/form1_design_data.h"
#include "host/json_numbers.h"
#include "host/text_file.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/json_text.h"

namespace zel::host {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(std::string_view file_name, const std::string& what) {
  throw Error(ui::kErrFileFormat, "form1", std::string(file_name) + ": " + what);
}

std::string Plain(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

const json& Member(const json& object, const char* key, std::string_view file_name,
                   const std::string& path) {
  if (!object.is_object() || !object.contains(key)) {
    Fail(file_name, "missing field " + path + key);
  }
  return object.at(key);
}

float Number(const json& object, const char* key, std::string_view file_name,
             const std::string& path, double min, double max, const char* unit) {
  const json& v = Member(object, key, file_name, path);
  if (!v.is_number()) Fail(file_name, "field " + path + key + " is not a number");
  if (const double d = v.get<double>(); !(d >= min && d <= max)) {
    Fail(file_name,
         "field " + path + key + " is outside " + Plain(min) + " to " + Plain(max) + " " + unit);
  }
  return v.get<float>();
}

// A window side is 1 to 8192 pixels, the limit ribbon-view keeps too.
constexpr const char* kSideUnit = "twips (1 to 8192 pixels)";
// The ribbon may stand partly outside the window, but not further than a window is wide, so
// that every position and size derived from it stays finite.
constexpr const char* kRibbonUnit = "twips";

// Saved values the control keeps in 16 bits, refused rather than wrapped.
void CheckSixteenBitProperties(const json& props, std::string_view file_name,
                               const std::string& path) {
  if (!props.contains("Theme") || !props.at("Theme").is_number_integer()) return;
  if (!SixteenBit(props.at("Theme")))
    Fail(file_name, "field " + path + "Theme is outside -32768 to 32767");
}

}  // namespace

FormDesign ParseFormDesign(std::string_view text, std::string_view file_name) {
  if (std::optional<std::string> problem = ui::JsonTextProblem(text)) Fail(file_name, *problem);
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  const json& form = Member(doc, "Form1", file_name, "");
  FormDesign d;
  d.file_name = file_name;
  const json& caption = Member(form, "Caption", file_name, "Form1.");
  if (!caption.is_string()) Fail(file_name, "field Form1.Caption is not a string");
  d.caption = caption.get<std::string>();
  d.client_width =
      Number(form, "ClientWidth", file_name, "Form1.", kMinSideTwips, kMaxSideTwips, kSideUnit);
  d.client_height =
      Number(form, "ClientHeight", file_name, "Form1.", kMinSideTwips, kMaxSideTwips, kSideUnit);
  const json& ribbon = Member(form, "ZelRibbon1", file_name, "Form1.");
  const std::string rp = "Form1.ZelRibbon1.";
  d.ribbon_left = Number(ribbon, "Left", file_name, rp, -kMaxSideTwips, kMaxSideTwips, kRibbonUnit);
  d.ribbon_top = Number(ribbon, "Top", file_name, rp, -kMaxSideTwips, kMaxSideTwips, kRibbonUnit);
  d.ribbon_width =
      Number(ribbon, "Width", file_name, rp, -kMaxSideTwips, kMaxSideTwips, kRibbonUnit);
  d.ribbon_height =
      Number(ribbon, "Height", file_name, rp, -kMaxSideTwips, kMaxSideTwips, kRibbonUnit);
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
      Fail(file_name, rp + "Properties: property \"" + ui::EchoText(key) + "\" holds " +
                          value.type_name() + ", not a Boolean, number or string");
    }
  }
  CheckSixteenBitProperties(props, file_name, rp + "Properties.");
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
