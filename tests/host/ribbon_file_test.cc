// The ribbon-view file: what a good file gives, malformed files named by field, and calls the
// control refuses reported one by one while the rest is still shown.
#include "host/ribbon_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "host/form1.h"
#include "tests/host/support/temp_dir.h"
#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::host {
namespace {

using nlohmann::json;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Property;
using ::testing::StartsWith;
using ::testing::Throws;

TEST(RibbonFileParseTest, ReadsEveryFieldAndDefaultsTheOptionalOnes) {
  const RibbonFile f = ParseRibbonFile(R"({
      "theme": 1, "buttonCenter": "True", "width": 12000, "height": 2500,
      "tabs": [{"id": "1", "caption": "Home"}, {"id": "2", "caption": "Two\r\nLines"}],
      "categories": [{"id": "c1", "tab": "1", "caption": "Clipboard", "dialogLauncher": true},
                     {"id": "c2", "tab": "1", "caption": "Font"}],
      "buttons": [{"id": "b1", "category": "c1", "caption": "Paste", "icon": 7, "more": true,
                   "tooltip": "Paste it"},
                  {"id": "b2", "category": "c1", "caption": "Cut", "icon": 6}]})",
                                       "view.json");
  EXPECT_EQ(f.theme, 1);
  ASSERT_TRUE(f.button_center.has_value());
  EXPECT_EQ(*f.button_center, ui::Variant("True"));
  EXPECT_FLOAT_EQ(f.width, 12000);
  EXPECT_FLOAT_EQ(f.height, 2500);
  ASSERT_EQ(f.tabs.size(), 2u);
  EXPECT_EQ(f.tabs[1].caption, "Two\r\nLines");  // the control cleans it, not the file
  ASSERT_EQ(f.categories.size(), 2u);
  EXPECT_TRUE(f.categories[0].dialog_launcher);
  EXPECT_FALSE(f.categories[1].dialog_launcher);
  ASSERT_EQ(f.buttons.size(), 2u);
  EXPECT_EQ(f.buttons[0].icon, 7);
  EXPECT_TRUE(f.buttons[0].more);
  EXPECT_EQ(f.buttons[0].tooltip, "Paste it");
  EXPECT_FALSE(f.buttons[1].more);
  EXPECT_EQ(f.buttons[1].tooltip, "");

  const RibbonFile empty = ParseRibbonFile("{}", "view.json");
  EXPECT_EQ(empty.theme, 0);
  EXPECT_FALSE(empty.button_center.has_value());
  EXPECT_FLOAT_EQ(empty.width, 9525);
  EXPECT_FLOAT_EQ(empty.height, 3030);
  EXPECT_TRUE(empty.tabs.empty());
}

struct MalformedCase {
  const char* name;
  const char* json;
  const char* field;  // how the description names the offending field
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

const MalformedCase kMalformed[] = {
    {"NotJson", R"({"tabs": [)", "not valid JSON"},
    {"TopLevelArray", "[]", "not an object"},
    {"UnknownTopField", R"({"colour": 1})", "colour: unknown field"},
    {"ThemeText", R"({"theme": "blue"})", "theme: not an integer"},
    {"ThemeFraction", R"({"theme": 1.5})", "theme: not an integer"},
    {"ThemeOutside16Bits", R"({"theme": 40000})", "theme: outside"},
    {"ButtonCenterNull", R"({"buttonCenter": null})", "buttonCenter"},
    {"ButtonCenterArray", R"({"buttonCenter": [true]})", "buttonCenter"},
    {"WidthZero", R"({"width": 0})", "width: "},
    {"HeightText", R"({"height": "3030"})", "height: "},
    {"TabsNotArray", R"({"tabs": {"id": "1"}})", "tabs: not an array"},
    {"TabNotObject", R"({"tabs": ["1"]})", "tabs[0]: not an object"},
    {"TabWithoutCaption", R"({"tabs": [{"id": "1", "caption": "A"}, {"id": "2"}]})",
     "tabs[1].caption: missing"},
    {"TabIdNumber", R"({"tabs": [{"id": 1, "caption": "A"}]})", "tabs[0].id: not a string"},
    {"TabUnknownField", R"({"tabs": [{"id": "1", "caption": "A", "icon": 3}]})",
     "tabs[0].icon: unknown field"},
    {"CategoryWithoutTab", R"({"categories": [{"id": "c", "caption": "C"}]})",
     "categories[0].tab: missing"},
    {"LauncherText",
     R"({"categories": [{"id": "c", "tab": "1", "caption": "C", "dialogLauncher": "yes"}]})",
     "categories[0].dialogLauncher: not true or false"},
    {"ButtonWithoutIcon", R"({"buttons": [{"id": "b", "category": "c", "caption": "B"}]})",
     "buttons[0].icon: missing"},
    {"IconFraction", R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1.5}]})",
     "buttons[0].icon: not an integer"},
    {"IconOutside16Bits",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": -40000}]})",
     "buttons[0].icon: outside"},
    {"MoreNumber",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1, "more": 1}]})",
     "buttons[0].more: not true or false"},
    {"TooltipNumber",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1, "tooltip": 2}]})",
     "buttons[0].tooltip: not a string"},
};

class MalformedRibbonFileTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRibbonFileTest, NamesTheFileAndTheField) {
  EXPECT_THAT(
      [&] { ParseRibbonFile(GetParam().json, "view.json"); },
      Throws<Error>(AllOf(Property(&Error::Number, ui::kErrFileFormat),
                          Property(&Error::Description, AllOf(StartsWith("view.json: "),
                                                              HasSubstr(GetParam().field))))));
}

INSTANTIATE_TEST_SUITE_P(Files, MalformedRibbonFileTest, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file and a directory are both unreadable, not malformed.
TEST(RibbonFileLoadTest, UnreadableFileIsNamed) {
  test_support::TempDir dir;
  for (const std::string& path : {dir.Path() + "/none.json", dir.Path()}) {
    SCOPED_TRACE(path);
    EXPECT_THAT([&] { LoadRibbonFile(path); },
                Throws<Error>(AllOf(Property(&Error::Number, ui::kErrFileIo),
                                    Property(&Error::Description, StartsWith(path + ": ")))));
  }
}

// ---- Applying a file to a ribbon --------------------------------------------------------

// A window like ribbon-view's: one new ribbon with the demo's icons.
class ApplyRibbonFileTest : public ::testing::Test {
 protected:
  ApplyRibbonFileTest() {
    ribbon_.UserControl_InitProperties();
    ControlOf(ribbon_).SetSize(9525, 1740);
    FillDemoImageList(icons_);
    ribbon_.SetImageList(&icons_);
  }
  // The description the control gives for a call refused with `call` on a full table.
  template <class Call>
  static std::string RefusalOf(Call call) {
    ZelRibbon r;
    ui::ImageList icons;
    FillDemoImageList(icons);
    r.SetImageList(&icons);
    for (;;) {
      try {
        call(r);
      } catch (const Error& e) {
        return e.Description();
      }
    }
  }
  ZelRibbon ribbon_;
  ui::ImageList icons_;
};

TEST_F(ApplyRibbonFileTest, FullTabTableIsReportedAndTheRestStillShown) {
  json doc;
  for (int i = 0; i < 32; ++i) {
    doc["tabs"].push_back({{"id", std::to_string(i)}, {"caption", "T" + std::to_string(i)}});
  }
  doc["categories"] = {{{"id", "c"}, {"tab", "0"}, {"caption", "Cat"}}};
  doc["buttons"] = {{{"id", "b"}, {"category", "c"}, {"caption", "But"}, {"icon", 7}}};
  const RibbonFile f = ParseRibbonFile(doc.dump(), "full.json");

  std::ostringstream errors;
  EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors), 1);
  const std::string refusal = RefusalOf([](ZelRibbon& r) { r.AddTab("x", "x"); });
  EXPECT_EQ(errors.str(), "ribbon-view: tabs[31]: error 9: " + refusal + "\n");

  ribbon_.Refresh();
  const RibbonTables& t = ribbon_.Tables();
  EXPECT_EQ(t.TabCount, 31);
  EXPECT_EQ(t.TabID[30], "30");
  EXPECT_EQ(t.CatCount, 1);
  EXPECT_EQ(t.ButCount, 1);
  const ui::Surface& s = ControlOf(ribbon_).GetSurface();
  for (int i = 0; i < 31; ++i) EXPECT_NE(s.Find("TabMouse", i), nullptr) << i;
  EXPECT_EQ(s.Find("TabMouse", 31), nullptr);
  ASSERT_NE(s.Find("ButMouse", 1), nullptr);
  EXPECT_TRUE(s.Find("ButMouse", 1)->Visible());
}

TEST_F(ApplyRibbonFileTest, EachRefusedCallIsReportedWithItsOwnErrorAndTheOthersGoOn) {
  const RibbonFile f = ParseRibbonFile(R"({"theme": 2, "buttonCenter": "abc",
      "tabs": [{"id": "1", "caption": "Home"}],
      "categories": [{"id": "c", "tab": "1", "caption": "C"}],
      "buttons": [{"id": "b0", "category": "c", "caption": "Bad", "icon": 99},
                  {"id": "b1", "category": "c", "caption": "Good", "icon": 7}]})",
                                       "mixed.json");
  std::ostringstream errors;
  EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors), 2);
  const std::string report = errors.str();
  EXPECT_THAT(report, StartsWith("ribbon-view: buttonCenter: error 13: "));
  EXPECT_THAT(report, HasSubstr("\nribbon-view: buttons[0]: error 9: "));
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2);

  EXPECT_EQ(ribbon_.Theme(), 2);
  EXPECT_EQ(ribbon_.ButtonCenter(), ui::Variant(false));
  EXPECT_EQ(ribbon_.Tables().ButCount, 2);  // the refused icon still counts its entry
  EXPECT_EQ(ribbon_.Tables().ButPicture[1], icons_.Item(7));
}

}  // namespace
}  // namespace zel::host
