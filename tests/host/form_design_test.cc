// The demo window's design file: the one built in, files that are broken in every field, and
// files that cannot be read. A bad file is reported by name and never written to.
#include "host/form_design.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "host/form1.h"
#include "tests/host/support/temp_dir.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::host {
namespace {

using nlohmann::json;
using test_support::ReadBytes;
using test_support::TempDir;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Property;
using ::testing::StartsWith;
using ::testing::Throws;

// Checks how a form design is read from the built-in copy, from text and from a file, and that
// each failure is an Error whose number and description tell the cause. Raises builds the matcher
// the failure tests share; they wrap the call in a lambda so that Throws can run it. GoodDesign is
// the valid base which the Changed cases alter in one place. Each broken text is tried both
// through ParseFormDesign, with a made-up name, and through LoadFormDesign, with a real path. The
// last tests carry a design on into Form1, where the saved properties are restored.
auto Raises(int32_t number, const ::testing::Matcher<const std::string&>& description) {
  return Throws<Error>(
      AllOf(Property(&Error::Number, number), Property(&Error::Description, description)));
}

// Parses a new object on each call, so a caller may alter its copy without touching another
// test's.
json GoodDesign() {
  return json::parse(R"({"Form1": {"Caption": "Form1", "ClientWidth": 9525, "ClientHeight": 3030,
      "ZelRibbon1": {"Left": 0, "Top": 0, "Width": 9525, "Height": 1740, "Properties": {}}}})");
}

TEST(BuiltInDesignTest, HoldsTheWindowAndARibbonWithNoSavedProperty) {
  const FormDesign d = BuiltInFormDesign();
  EXPECT_EQ(d.caption, "Form1");
  EXPECT_FLOAT_EQ(d.client_width, 9525);
  EXPECT_FLOAT_EQ(d.client_height, 3030);
  EXPECT_FLOAT_EQ(d.ribbon_left, 0);
  EXPECT_FLOAT_EQ(d.ribbon_top, 0);
  EXPECT_FLOAT_EQ(d.ribbon_width, 9525);
  EXPECT_FLOAT_EQ(d.ribbon_height, 1740);
  EXPECT_TRUE(d.ribbon_properties.Keys().empty());
  for (const char* key : {"Theme", "ButtonCenter", "BackColor", "ForeColor"}) {
    EXPECT_FALSE(d.ribbon_properties.Contains(key)) << key;
  }
}

TEST(BuiltInDesignTest, IsTheDesignFileOfTheSources) {
  // Reads the source tree when the test runs, so ZEL_SOURCE_DIR must still name a readable one by
  // then.
  const FormDesign file = LoadFormDesign(std::string(ZEL_SOURCE_DIR) + "/host/form1.design.json");
  const FormDesign built_in = BuiltInFormDesign();
  EXPECT_EQ(file.caption, built_in.caption);
  EXPECT_EQ(file.client_width, built_in.client_width);
  EXPECT_EQ(file.ribbon_height, built_in.ribbon_height);
  EXPECT_EQ(file.ribbon_properties.ToJson(), built_in.ribbon_properties.ToJson());
}

// The text is a function, so a case's JSON is built when its test asks for it and not while the
// table is being initialised.
struct BrokenDesignCase {
  const char* name;
  std::function<std::string()> text;
  const char* names;  // what the description must name
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failures then show the case's name.
void PrintTo(const BrokenDesignCase& c, std::ostream* os) { *os << c.name; }

// The returned function outlives this call, so it holds change by value. Each run starts from a
// fresh GoodDesign: NoClientWidth, for one, erases a single key and dumps the rest, leaving one
// fault to report.
std::function<std::string()> Changed(std::function<void(json&)> change) {
  return [change] {
    json d = GoodDesign();
    change(d);
    return d.dump();
  };
}
// Captures the pointer and not the characters, so the text must live as long as the case does;
// string literals do.
std::function<std::string()> Text(const char* text) {
  return [text] { return std::string(text); };
}

const BrokenDesignCase kBrokenDesigns[] = {
    {"CutShort", Text(R"({"Form1": {"Caption": "Form1", "Client)"), "not valid JSON"},
    {"Empty", Text(""), "not valid JSON"},
    {"NotAnObject", Text("[1, 2]"), "Form1"},
    {"NoForm", Text("{}"), "missing field Form1"},
    {"CaptionNotText", Changed([](json& d) { d["Form1"]["Caption"] = 5; }), "Form1.Caption"},
    {"NoClientWidth", Changed([](json& d) { d["Form1"].erase("ClientWidth"); }),
     "Form1.ClientWidth"},
    {"ClientHeightText", Changed([](json& d) { d["Form1"]["ClientHeight"] = "3030"; }),
     "Form1.ClientHeight"},
    {"NoRibbon", Changed([](json& d) { d["Form1"].erase("ZelRibbon1"); }), "Form1.ZelRibbon1"},
    {"RibbonNotObject", Changed([](json& d) { d["Form1"]["ZelRibbon1"] = 3; }), "Form1.ZelRibbon1"},
    {"RibbonWidthNull", Changed([](json& d) { d["Form1"]["ZelRibbon1"]["Width"] = nullptr; }),
     "Form1.ZelRibbon1.Width"},
    {"NoProperties", Changed([](json& d) { d["Form1"]["ZelRibbon1"].erase("Properties"); }),
     "Form1.ZelRibbon1.Properties"},
    {"PropertiesArray",
     Changed([](json& d) { d["Form1"]["ZelRibbon1"]["Properties"] = json::array(); }),
     "Form1.ZelRibbon1.Properties"},
    {"PropertyNull",
     Changed([](json& d) { d["Form1"]["ZelRibbon1"]["Properties"]["Theme"] = nullptr; }), "Theme"},
};

class BrokenDesignTest : public ::testing::TestWithParam<BrokenDesignCase> {};

// The name is just text here, with no file behind it, and has to come back at the start of the
// description.
TEST_P(BrokenDesignTest, ParseNamesTheFileAndTheField) {
  EXPECT_THAT([&] { ParseFormDesign(GetParam().text(), "my.design.json"); },
              Raises(ui::kErrFileFormat,
                     AllOf(StartsWith("my.design.json: "), HasSubstr(GetParam().names))));
}

TEST_P(BrokenDesignTest, LoadNamesTheFileAndLeavesItAsItWas) {
  TempDir dir;
  const std::string bytes = GetParam().text();
  const std::string path = dir.Write("form1.design.json", bytes);
  EXPECT_THAT(
      [&] { LoadFormDesign(path); },
      Raises(ui::kErrFileFormat, AllOf(StartsWith(path + ": "), HasSubstr(GetParam().names))));
  // Comparing the bytes read back shows that a failed load neither repaired nor emptied the file.
  EXPECT_EQ(ReadBytes(path), bytes);
}

// The last argument makes the test's suffix, as in
// Fields/BrokenDesignTest.LoadNamesTheFileAndLeavesItAsItWas/CutShort, so case names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Fields, BrokenDesignTest, ::testing::ValuesIn(kBrokenDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnreadableDesignTest, MissingFileIsNamedAndNotCreated) {
  TempDir dir;
  const std::string path = dir.Path() + "/none.design.json";
  EXPECT_THAT([&] { LoadFormDesign(path); }, Raises(ui::kErrFileIo, StartsWith(path + ": ")));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A directory opens like a file but reads nothing: it must not pass for an empty design.
TEST(UnreadableDesignTest, DirectoryIsReportedAsUnreadable) {
  TempDir dir;
  EXPECT_THAT([&] { LoadFormDesign(dir.Path()); },
              Raises(ui::kErrFileIo, StartsWith(dir.Path() + ": ")));
}

// Saved properties the ribbon cannot restore make the design file as bad as a broken field.
TEST(DesignPropertiesTest, UnrestorablePropertyNamesTheFileAndTheProperties) {
  TempDir dir;
  json d = GoodDesign();
  d["Form1"]["ZelRibbon1"]["Properties"]["Theme"] = "abc";
  const std::string path = dir.Write("form1.design.json", d.dump());
  // Loading must succeed: "abc" is a valid saved value as far as the file goes, and fails when the
  // ribbon restores it as its theme. The load therefore stays outside the expectation below.
  const FormDesign design = LoadFormDesign(path);
  // Form1 is given the design alone, yet the error starts with the path, so a loaded design has to
  // carry the name it came from.
  EXPECT_THAT([&] { Form1 form(design); },
              Raises(ui::kErrTypeMismatch,
                     AllOf(StartsWith(path + ": "), HasSubstr("Form1.ZelRibbon1.Properties"))));
}

TEST(DesignPropertiesTest, SavedPropertiesReachTheRibbonUntilTheLoadHandlerSetsItsOwn) {
  json d = GoodDesign();
  // A braced list whose entries are all pairs starting with a string becomes a JSON object, here
  // with the keys Theme and ButtonCenter.
  d["Form1"]["ZelRibbon1"]["Properties"] = {{"Theme", 2}, {"ButtonCenter", true}};
  Form1 form(ParseFormDesign(d.dump(), "x.json"));
  EXPECT_EQ(form.ZelRibbon1.Theme(), 2);
  EXPECT_EQ(form.ZelRibbon1.ButtonCenter(), ui::Variant(true));
  EXPECT_EQ(form.ZelRibbon1.BackColor(), 0x404040u);  // restored, not applied
  // The load handler runs after the restore and sets both properties itself, so theme 2 goes back
  // to 0 and ButtonCenter to false.
  form.Form_Load();
  EXPECT_EQ(form.ZelRibbon1.Theme(), 0);
  EXPECT_EQ(form.ZelRibbon1.ButtonCenter(), ui::Variant(false));
}

}  // namespace
}  // namespace zel::host
