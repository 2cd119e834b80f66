// Contextual tab groups through the ribbon file and the dump: "tabGroups" and a tab's "group"
// read and applied, the groups listed with their headers over exactly their tabs, and a
// malformed group named by its field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "host/ribbon_dump.h"
#include "host/ribbon_file.h"
#include "ribbon/ribbon_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::host {
namespace {

using nlohmann::ordered_json;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Property;
using ::testing::StartsWith;
using ::testing::Throws;

// Two neighbouring tabs share the group tables, while pictures is hidden and named by no tab, so
// one group with tabs and one without are applied together. The two colours also differ in the
// case of their hex letters.
constexpr const char* kGrouped = R"({
  "tabs": [{"id": "home", "caption": "Home"},
           {"id": "layout", "caption": "Layout", "group": "tables"},
           {"id": "design", "caption": "Design", "group": "tables"},
           {"id": "view", "caption": "View"}],
  "tabGroups": [{"id": "tables", "caption": "Table Tools", "color": "#D08020"},
                {"id": "pictures", "caption": "Picture Tools", "color": "#2080d0",
                 "visible": false}]})";

class TabGroupFileTest : public ::testing::Test {
 protected:
  // No form sizes the ribbon here, so it gets its size by hand before a file is applied. At 15
  // units to a pixel this is 635 by 116 pixels.
  TabGroupFileTest() { ControlOf(ribbon_).SetSize(9525, 1740); }
  // Applies `text`, refreshes and dumps; refused calls go to errors_.
  ordered_json Apply(const char* text) {
    // Malformed text throws out of the parser before anything is applied, so refused_ counts only
    // calls refused after a successful parse.
    refused_ = ApplyRibbonFile(ParseRibbonFile(text, "groups.json"), ribbon_, errors_);
    ribbon_.Refresh();
    return DumpRibbon(ribbon_);
  }
  // The index is the tab's position in the dump, from 0: for kGrouped, 1 is layout and 2 is
  // design. The tab must exist, because operator[] on a const json does not add what is missing.
  ordered_json Tab(const ordered_json& dump, int i) const {
    return dump["families"]["TabMouse"][i];
  }
  ZelRibbon ribbon_;
  std::ostringstream errors_;
  int refused_ = 0;
};

TEST_F(TabGroupFileTest, TheDumpListsEachGroupWithAHeaderOverExactlyItsTabs) {
  const ordered_json d = Apply(kGrouped);
  EXPECT_EQ(refused_, 0) << errors_.str();
  // Stops the test here if the key is absent, since the lookups below would be undefined on a
  // const json.
  ASSERT_TRUE(d.contains("tabGroups"));
  const ordered_json& tables = d["tabGroups"][0];
  EXPECT_EQ(tables["id"], "tables");
  EXPECT_EQ(tables["caption"], "Table Tools");
  EXPECT_EQ(tables["visible"], true);
  EXPECT_EQ(tables["tabs"], ordered_json({"layout", "design"}));
  const ordered_json& rect = tables["rect"];
  // rect[0] is the header's left edge and rect[2] its width. The header must start where layout
  // starts and end where design ends, so left plus width is compared with the same sum for the
  // last tab.
  EXPECT_EQ(rect[0], Tab(d, 1)["Left"]);
  EXPECT_EQ(rect[0].get<float>() + rect[2].get<float>(),
            Tab(d, 2)["Left"].get<float>() + Tab(d, 2)["Width"].get<float>());
  EXPECT_EQ(rect[1], 0);
  EXPECT_EQ(ribbon_.TabGroups()[0].color, Rgb(0xD0, 0x80, 0x20));
  EXPECT_EQ(ribbon_.TabGroups()[1].color, Rgb(0x20, 0x80, 0xD0));
}

TEST_F(TabGroupFileTest, AGroupFileHiddenHidesExactlyItsTabs) {
  const ordered_json d = Apply(R"({
    "tabs": [{"id": "home", "caption": "Home"},
             {"id": "crop", "caption": "Crop", "group": "pictures"},
             {"id": "view", "caption": "View"}],
    "tabGroups": [{"id": "pictures", "caption": "Picture Tools", "color": "#2080d0",
                   "visible": false}]})");
  EXPECT_EQ(refused_, 0) << errors_.str();
  EXPECT_EQ(d["tabGroups"][0]["visible"], false);
  // A hidden group stays in the dump with a header of no width. Its tab stays too, at width 0, so
  // the tab after it is still index 2.
  EXPECT_EQ(d["tabGroups"][0]["rect"][2], 0);
  EXPECT_GT(Tab(d, 0)["Width"].get<float>(), 0);
  EXPECT_EQ(Tab(d, 1)["Width"], 0);
  EXPECT_GT(Tab(d, 2)["Width"].get<float>(), 0);
}

TEST_F(TabGroupFileTest, AnUnknownGroupIsARefusedCallAndTheRestGoesOn) {
  Apply(R"({"tabs": [{"id": "home", "caption": "Home", "group": "nope"}]})");
  // The unknown name passes the parser and is refused only when applied. The tab itself is still
  // added, hence the count of 1.
  EXPECT_EQ(refused_, 1);
  EXPECT_THAT(errors_.str(), StartsWith("ribbon-view: tabs[0].group: error 9: "));
  EXPECT_EQ(ribbon_.Tables().TabCount, 1);
}

struct MalformedGroupCase {
  const char* name;
  const char* json;
  // Only a part of the error's description, so a case may give just the start of a longer message.
  const char* field;
};
void PrintTo(const MalformedGroupCase& c, std::ostream* os) { *os << c.name; }

// The colour cases each break a different condition: "d08020" lacks the hash, "#d08" has too few
// digits, and "#d0802g" has the right length but ends in a letter that is no hex digit.
const MalformedGroupCase kMalformedGroups[] = {
    {"NotAnArray", R"({"tabGroups": {"id": "g"}})", "tabGroups: not an array"},
    {"NotAnObject", R"({"tabGroups": ["g"]})", "tabGroups[0]: not an object"},
    {"WithoutColour", R"({"tabGroups": [{"id": "g", "caption": "G"}]})",
     "tabGroups[0].color: missing"},
    {"ColourWithoutHash", R"({"tabGroups": [{"id": "g", "caption": "G", "color": "d08020"}]})",
     "tabGroups[0].color: not a colour written #rrggbb"},
    {"ColourShort", R"({"tabGroups": [{"id": "g", "caption": "G", "color": "#d08"}]})",
     "tabGroups[0].color: not a colour"},
    {"ColourNotHex", R"({"tabGroups": [{"id": "g", "caption": "G", "color": "#d0802g"}]})",
     "tabGroups[0].color: not a colour"},
    {"ColourNumber", R"({"tabGroups": [{"id": "g", "caption": "G", "color": 255}]})",
     "tabGroups[0].color: not a string"},
    {"VisibleText",
     R"({"tabGroups": [{"id": "g", "caption": "G", "color": "#000000", "visible": "no"}]})",
     "tabGroups[0].visible: not true or false"},
    {"UnknownField",
     R"({"tabGroups": [{"id": "g", "caption": "G", "color": "#000000", "tabs": []}]})",
     "tabGroups[0].tabs: unknown field"},
    {"TabGroupNumber", R"({"tabs": [{"id": "t", "caption": "T", "group": 1}]})",
     "tabs[0].group: not a string"},
};

class MalformedGroupFileTest : public ::testing::TestWithParam<MalformedGroupCase> {};

TEST_P(MalformedGroupFileTest, NamesTheFileAndTheField) {
  // Number, file name and field are checked on the same exception; throwing nothing, or another
  // type, fails as well.
  EXPECT_THAT(
      [&] { ParseRibbonFile(GetParam().json, "groups.json"); },
      Throws<Error>(AllOf(Property(&Error::Number, ui::kErrFileFormat),
                          Property(&Error::Description, AllOf(StartsWith("groups.json: "),
                                                              HasSubstr(GetParam().field))))));
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Files, MalformedGroupFileTest, ::testing::ValuesIn(kMalformedGroups),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::host
