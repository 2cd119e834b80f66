// Input past what the tools can hold is refused when it is read, naming the field and the
// limit: window sizes beyond a frame that can be drawn, numbers beyond their field's 16 bits
// (which would otherwise wrap), and JSON that is broken, said with its line and column.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "host/form_design.h"
#include "host/ribbon_file.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::host {
namespace {

using nlohmann::json;

enum class Reader { kDesign, kRibbonFile };

struct BoundCase {
  const char* name;
  Reader reader;
  std::string text;
  const char* error;  // part of the description, or nullptr when the text is accepted
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

// The demo's design with one field of the window, the ribbon or its properties replaced.
std::string Design(const char* field, const json& value) {
  json d = json::parse(R"({"Form1": {"Caption": "F", "ClientWidth": 9525, "ClientHeight": 3030,
      "ZelRibbon1": {"Left": 0, "Top": 0, "Width": 9525, "Height": 1740, "Properties": {}}}})");
  const std::string f = field;
  if (f.starts_with("Client"))
    d["Form1"][f] = value;
  else if (f == "Theme")
    d["Form1"]["ZelRibbon1"]["Properties"]["Theme"] = value;
  else
    d["Form1"]["ZelRibbon1"][f] = value;
  return d.dump();
}

constexpr const char* kSideRange = "is outside 15 to 122880 twips (1 to 8192 pixels)";

const BoundCase kBoundCases[] = {
    {"WidthOfAThousandMillion", Reader::kDesign, Design("ClientWidth", 1e9),
     "field Form1.ClientWidth is outside 15 to 122880"},
    {"WidthOfThirtyThousandPixels", Reader::kDesign, Design("ClientWidth", 450000), kSideRange},
    {"HeightZero", Reader::kDesign, Design("ClientHeight", 0),
     "field Form1.ClientHeight is outside 15 to 122880"},
    {"HeightNegative", Reader::kDesign, Design("ClientHeight", -15), kSideRange},
    {"HeightUnderAPixel", Reader::kDesign, Design("ClientHeight", 14.5), kSideRange},
    {"SmallestWindow", Reader::kDesign, Design("ClientWidth", 15), nullptr},
    {"LargestWindow", Reader::kDesign, Design("ClientHeight", 122880), nullptr},
    {"RibbonWidthPastAFloat", Reader::kDesign, Design("Width", 1e308),
     "field Form1.ZelRibbon1.Width is outside -122880 to 122880 twips"},
    {"RibbonLeftFarOutside", Reader::kDesign, Design("Left", -1e7),
     "field Form1.ZelRibbon1.Left is outside"},
    {"RibbonPartlyOutside", Reader::kDesign, Design("Left", -300), nullptr},
    {"ThemeWrappingToMinusOne", Reader::kDesign, Design("Theme", 18446744073709551615ull),
     "field Form1.ZelRibbon1.Properties.Theme is outside -32768 to 32767"},
    {"ThemePastSixteenBits", Reader::kDesign, Design("Theme", 70000),
     "Properties.Theme is outside -32768 to 32767"},
    {"ThemeBelowSixteenBits", Reader::kDesign, Design("Theme", -32769),
     "Properties.Theme is outside -32768 to 32767"},
    // Inside 16 bits a theme is stored as it is; the control clamps it when it is assigned.
    {"ThemeInsideSixteenBits", Reader::kDesign, Design("Theme", 32767), nullptr},
    {"IconWrappingToMinusOne", Reader::kRibbonFile,
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B",
                      "icon": 18446744073709551615}]})",
     "buttons[0].icon: outside -32768 to 32767"},
    {"ThemeFileWrapping", Reader::kRibbonFile, R"({"theme": 18446744073709551615})",
     "theme: outside -32768 to 32767"},
    {"DesignSyntaxErrorPlace", Reader::kDesign, "{\n  \"Form1\": oops}",
     "not valid JSON at line 2, column 12: "},
    {"RibbonFileSyntaxErrorPlace", Reader::kRibbonFile, "{\"tabs\": [\n\n  {\"id\": 1,]}",
     "not valid JSON at line 3, column 12: "},
    {"NestingTooDeep", Reader::kRibbonFile, "{\"tabs\": " + std::string(100, '['),
     "nested deeper than 64 levels at line 1, column 73"},
    {"LongFieldNameCut", Reader::kRibbonFile, "{\"" + std::string(100000, 'x') + "\": 1}",
     "xxxxxxxx... (100000 bytes): unknown field"},
    {"InvisibleFieldNameEscaped", Reader::kRibbonFile, "{\"\\u001b]0;x\": 1}",
     "\\x1B]0;x: unknown field"},
};

class BoundedInputTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(BoundedInputTest, IsRefusedNamingTheFieldAndLimitOrAccepted) {
  const BoundCase& c = GetParam();
  auto read = [&] {
    if (c.reader == Reader::kDesign) {
      ParseFormDesign(c.text, "d.json");
    } else {
      ParseRibbonFile(c.text, "r.json");
    }
  };
  if (c.error == nullptr) {
    EXPECT_NO_THROW(read());
    return;
  }
  try {
    read();
    ADD_FAILURE() << "accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ui::kErrFileFormat);
    EXPECT_THAT(e.Description(), ::testing::HasSubstr(c.error));
    EXPECT_LT(e.Description().size(), 200u);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BoundedInputTest, ::testing::ValuesIn(kBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::host
