// Item states in ribbon-view: the file's state keys, the calls they make (refusals reported as
// any call's), ButtonDropDown lines in the event log, the states in the dump, and the real
// tool clicking both parts of a split button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host/event_log.h"
#include "host/form1.h"
#include "host/ribbon_dump.h"
#include "host/ribbon_file.h"
#include "tests/host/support/temp_dir.h"
#include "tests/support/platform/test_calls.h"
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

// Follows item states from the ribbon file to what a host sees of them. Parsing fills an optional
// for each key given, leaves it empty for a key left out, and raises an error naming the field for
// a wrong type. ApplyRibbonFile turns those values into ribbon calls, whose effect is read back
// through the getters, the surface elements and the dump. The last test runs the built tool as a
// child process and reads its event lines. Fixture turns a name into the full path of a golden
// file; states_blue.json serves the parsing, applying, dump and tool tests alike.
std::string Fixture(const std::string& name) {
  return std::string(ZEL_SOURCE_DIR) + "/tests/golden/fixtures/" + name;
}

TEST(ItemStatesFileTest, ReadsEveryStateAndLeavesOutThoseNotGiven) {
  const RibbonFile f = LoadRibbonFile(Fixture("states_blue.json"));
  EXPECT_EQ(f.tabs[0].visible, std::nullopt);
  // An empty optional does not equal false, so this passes just when the file says false, which
  // keeps "given as false" apart from "not given".
  EXPECT_EQ(f.tabs[1].visible, false);
  EXPECT_EQ(f.categories[0].launcher_enabled, std::nullopt);
  EXPECT_EQ(f.categories[1].launcher_enabled, false);
  EXPECT_EQ(f.buttons[0].enabled, std::nullopt);
  EXPECT_EQ(f.buttons[1].enabled, false);
  EXPECT_EQ(f.buttons[2].checked, true);
  EXPECT_EQ(f.buttons[3].split, true);
  EXPECT_EQ(f.selected, "home");
  // An empty object is a valid file: every key may be left out.
  EXPECT_EQ(ParseRibbonFile("{}", "v.json").selected, std::nullopt);
}

// The field text holds the path and the complaint together, as in "tabs[0].visible: not true or
// false". Positions in the path count from 0.
struct BadStateCase {
  const char* name;
  const char* json;
  const char* field;
};
void PrintTo(const BadStateCase& c, std::ostream* os) { *os << c.name; }

class BadStateFileTest : public ::testing::TestWithParam<BadStateCase> {};

TEST_P(BadStateFileTest, NamesTheField) {
  EXPECT_THAT(
      [&] { ParseRibbonFile(GetParam().json, "v.json"); },
      Throws<Error>(AllOf(Property(&Error::Number, ui::kErrFileFormat),
                          Property(&Error::Description,
                                   AllOf(StartsWith("v.json: "), HasSubstr(GetParam().field))))));
}

// Nothing is converted to a boolean: 0, 1, "no" and null are all refused. A null is a wrong type
// and not a missing key, so EnabledNull fails although leaving "enabled" out is allowed.
INSTANTIATE_TEST_SUITE_P(
    Files, BadStateFileTest,
    ::testing::ValuesIn(std::vector<BadStateCase>{
        {"VisibleText", R"({"tabs": [{"id": "1", "caption": "A", "visible": "no"}]})",
         "tabs[0].visible: not true or false"},
        {"LauncherEnabledNumber",
         R"({"categories": [{"id": "c", "tab": "1", "caption": "C", "launcherEnabled": 0}]})",
         "categories[0].launcherEnabled: not true or false"},
        {"EnabledNull",
         R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1, "enabled": null}]})",
         "buttons[0].enabled: not true or false"},
        {"CheckedText",
         R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1, "checked": "y"}]})",
         "buttons[0].checked: not true or false"},
        {"SplitNumber",
         R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1, "split": 1}]})",
         "buttons[0].split: not true or false"},
        {"SelectedNumber", R"({"selected": 2})", "selected: not a string"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// A window like ribbon-view's.
class ApplyStatesTest : public ::testing::Test {
 protected:
  // No form stands behind this ribbon, so the fixture does a form's part: it sets the default
  // properties, gives a size of 9525 by 1740 twips (635 by 116 pixels) and supplies the pictures
  // that a file's icon numbers refer to.
  ApplyStatesTest() {
    ribbon_.UserControl_InitProperties();
    ControlOf(ribbon_).SetSize(9525, 1740);
    FillDemoImageList(icons_);
    ribbon_.SetImageList(&icons_);
  }
  // Gives the table indexes, from 0, of the tabs on show. A tab may have no element at all or a
  // hidden one, and both count as not shown.
  std::vector<int> ShownTabs() const {
    std::vector<int> shown;
    const ui::Surface& s = ControlOf(ribbon_).GetSurface();
    for (int i = 0; i < ribbon_.Tables().TabCount; ++i) {
      if (s.Find("TabMouse", i) != nullptr && s.Find("TabMouse", i)->Visible()) shown.push_back(i);
    }
    return shown;
  }
  // Reads the position whether or not the tab is visible, but its element must exist, since Find's
  // result is used without a null check.
  float TabLeft(int i) const { return ControlOf(ribbon_).GetSurface().Find("TabMouse", i)->Left(); }

  ZelRibbon ribbon_;
  ui::ImageList icons_;
};

TEST_F(ApplyStatesTest, AHiddenSecondTabShowsTwoTabsAndShowingItAgainRestoresThree) {
  std::ostringstream errors;
  // The return value counts the refused calls, and each refusal is written to errors, so the
  // stream explains a count other than 0.
  EXPECT_EQ(ApplyRibbonFile(LoadRibbonFile(Fixture("states_blue.json")), ribbon_, errors), 0)
      << errors.str();
  // The elements are rebuilt from the tables here, so tab positions are read after the Refresh.
  ribbon_.Refresh();
  EXPECT_EQ(ShownTabs(), (std::vector<int>{0, 2}));
  // The hidden tab keeps a position but takes up no width, so the tab after it gets the same left
  // edge.
  EXPECT_EQ(TabLeft(2), TabLeft(1)) << "the third tab stands where the second would";
  EXPECT_FALSE(ribbon_.ButtonEnabled("cut"));
  EXPECT_TRUE(ribbon_.ButtonChecked("bold"));
  EXPECT_TRUE(ribbon_.ButtonSplit("paste"));
  EXPECT_FALSE(ribbon_.CatLauncherEnabled("more"));
  EXPECT_EQ(ribbon_.CurrentTab(), "home");

  ribbon_.SetTabVisible("table", true);
  ribbon_.Refresh();
  EXPECT_EQ(ShownTabs(), (std::vector<int>{0, 1, 2}));
  EXPECT_GT(TabLeft(2), TabLeft(1));
}

TEST_F(ApplyStatesTest, RefusedStatesAreReportedAndTheRestIsStillSet) {
  const RibbonFile f = ParseRibbonFile(R"({
      "tabs": [{"id": "1", "caption": "Home"}, {"id": "2", "caption": "Two"}],
      "categories": [{"id": "c", "tab": "1", "caption": "C"}],
      "buttons": [{"id": "b0", "category": "c", "caption": "Plain", "icon": 7, "split": true},
                  {"id": "b1", "category": "c", "caption": "Off", "icon": 7, "enabled": false}],
      "selected": "9"})",
                                       "states.json");
  std::ostringstream errors;
  // Two calls are refused: the split on b0, and the selection of tab 9, which the file does not
  // define. The enabled state of b1 comes after the first refusal and is still set.
  EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors), 2);
  EXPECT_THAT(errors.str(), StartsWith("ribbon-view: buttons[0].split: error 5: "));
  // The leading line feed shows that this message starts a line of its own, after the one about
  // the split.
  EXPECT_THAT(errors.str(), HasSubstr("\nribbon-view: selected: error 9: "));
  EXPECT_FALSE(ribbon_.ButtonSplit("b0"));
  EXPECT_FALSE(ribbon_.ButtonEnabled("b1"));
}

TEST(DropDownLineTest, TheRectangleFollowsTheCaption) {
  EXPECT_EQ(DropDownLine("paste", "Paste", {116, 28, 38, 66}),
            "ButtonDropDown\tpaste\tPaste\t116,28,38,66");
  // Id and caption are escaped as in the other event lines, while the rectangle's numbers are
  // written as they are, a negative one included.
  EXPECT_EQ(DropDownLine("a\tb", "x\r\ny", {-1, 0, 0, 0}),
            "ButtonDropDown\ta\\tb\tx\\r\\ny\t-1,0,0,0");
  ZelRibbon ribbon;
  std::ostringstream out;
  LogEvents(ribbon, out);
  // Raises the event directly, without a click. LogEvents must have been called before, as it
  // attaches the handler that writes the line.
  ribbon.ButtonDropDown("p", "P", {1, 2, 3, 4});
  EXPECT_EQ(out.str(), "ButtonDropDown\tp\tP\t1,2,3,4\n");
}

TEST_F(ApplyStatesTest, TheDumpShowsEachStateAndNothingNewWithoutOne) {
  Form1 form(BuiltInFormDesign());
  form.Form_Load();
  const ordered_json plain = DumpRibbon(form.ZelRibbon1);
  // Without any state the key is missing altogether and not an empty object, so a dump of a plain
  // ribbon reads as it would with no item states.
  EXPECT_FALSE(plain["state"].contains("Items"));
  for (const auto& [family, members] : plain["families"].items()) {
    for (const ordered_json& m : members) {
      EXPECT_FALSE(m.contains("Look")) << family;
      EXPECT_FALSE(m.contains("Divider")) << family;
    }
  }

  std::ostringstream errors;
  ApplyRibbonFile(LoadRibbonFile(Fixture("states_blue.json")), ribbon_, errors);
  ribbon_.Refresh();
  const ordered_json d = DumpRibbon(ribbon_);
  // Each list holds just the items that differ from the default. Button 0 is left out, and a
  // listed button gives all three of its states even when one alone was changed.
  const ordered_json& items = d["state"]["Items"];
  EXPECT_EQ(items["tabs"],
            ordered_json::parse(R"([{"index": 1, "id": "table", "visible": false}])"));
  EXPECT_EQ(items["categories"],
            ordered_json::parse(R"([{"index": 1, "id": "more", "launcherEnabled": false}])"));
  EXPECT_EQ(items["buttons"], ordered_json::parse(R"([
      {"index": 1, "id": "cut", "enabled": false, "checked": false, "split": false},
      {"index": 2, "id": "bold", "enabled": true, "checked": true, "split": false},
      {"index": 3, "id": "paste", "enabled": true, "checked": false, "split": true}])"));
  // Button elements are numbered from 1 in panel order: cut is 2, bold 3, paste 4.
  EXPECT_EQ(d["families"]["Button_Icon"][2]["Look"], "dimmed");
  // Positions in these arrays match the element numbers, so bold, the third button, is at 3.
  EXPECT_EQ(d["families"]["Button_center_over"][3]["Look"], "deepened");
  EXPECT_GT(d["families"]["Button_center"][4]["Divider"].get<float>(), 0);
  EXPECT_EQ(d["families"]["Cat_Dlg"][1]["Look"], "dimmed");
}

// The real tool: a press and release on the lower part of the split button, then on its upper
// part, then on the disabled button.
TEST(RibbonViewItemStates, ClicksOnTheTwoPartsOfASplitButtonPrintTheirOwnEvents) {
  if (!test_platform::HasPosixProcesses()) GTEST_SKIP() << "the command is a POSIX shell line";
  test_support::TempDir dir;
  dir.Write("clicks.txt",
            "click 135 88\n"   // Paste's mark row
            "click 135 45\n"   // Paste's icon
            "click 57 45\n");  // Cut, disabled
  // The single quotes keep a path with spaces as one argument for the shell.
  const std::string command = "'" ZEL_RIBBON_VIEW "' '" + Fixture("states_blue.json") +
                              "' --headless '" + dir.Path() + "/o.png' --script '" + dir.Path() +
                              "/clicks.txt' --events";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  // pclose waits for the tool and returns its exit status. It comes after the loop has read to the
  // end of the output, so the tool is not cut off while still writing.
  EXPECT_EQ(pclose(pipe), 0);
  // Three clicks give two lines. Paste covers x 116 to 154 and y 28 to 94; y 88 falls in its lower
  // part and y 45 in its upper part. The click on the disabled Cut prints nothing.
  EXPECT_EQ(out,
            "ButtonDropDown\tpaste\tPaste\t116,28,38,66\n"
            "ButtonClick\tpaste\tPaste\n");
}

}  // namespace
}  // namespace zel::host
