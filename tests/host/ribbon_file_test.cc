// The ribbon-view file: what a good file gives, malformed files named by field, and calls the
// control refuses reported one by one while the rest is still shown.
#include "host/ribbon_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "host/form1.h"
#include "host/ribbon_file_checks.h"
#include "host/ribbon_icons.h"
#include "skins/color_scheme.h"
#include "tests/host/support/temp_dir.h"
#include "tests/support/platform/test_calls.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/json_text.h"

namespace zel::host {
namespace {

using nlohmann::json;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Property;
using ::testing::StartsWith;
using ::testing::Throws;

// The fields written out here check reading, the ones left out check defaults: the second category
// has no "dialogLauncher", the second button no "more" or "tooltip". Inside the raw string, \r\n
// is a JSON escape that the parser decodes, so the caption is compared below with a real carriage
// return and line feed.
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
  // ASSERT rather than EXPECT, because the next line dereferences the optional, which is undefined
  // when it is empty. The size checks below are ASSERTs for the same reason: indexing follows
  // them.
  ASSERT_TRUE(f.button_center.has_value());
  // The parser keeps the text as a string Variant and does not turn it into a boolean. Whether the
  // value converts is settled when the file is applied, which is why "abc" parses in a later test
  // and is refused there.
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

  // An empty object is a valid file, so no top-level field is required. The button-center value
  // stays unset rather than false, which keeps "not given" distinct from a value that was given.
  const RibbonFile empty = ParseRibbonFile("{}", "view.json");
  EXPECT_EQ(empty.theme, 0);
  EXPECT_FALSE(empty.button_center.has_value());
  EXPECT_FLOAT_EQ(empty.width, 9525);
  EXPECT_FLOAT_EQ(empty.height, 3030);
  EXPECT_TRUE(empty.tabs.empty());
}

// One bad file and a piece of the description it must give. The text in field is looked for as a
// substring, so a row can stop at a stable prefix such as "width: " and leave the rest of the
// wording free.
struct MalformedCase {
  const char* name;
  const char* json;
  const char* field;  // how the description names the offending field
};

// GoogleTest finds this overload by the argument's namespace and uses it to print the parameter.
// Without it a failure would show the struct as raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

const MalformedCase kMalformed[] = {
    {"NotJson", R"({"tabs": [)", "not valid JSON"},
    {"NotJsonOnALaterLine", "{\n  \"tabs\": [\n    {\"id\": \"1\",, \"caption\": \"A\"}]}",
     "not valid JSON at line 3, column 16"},
    {"TopLevelArray", "[]", "not an object"},
    {"UnknownTopField", R"({"colour": 1})", "colour: unknown field"},
    {"ThemeBoolean", R"({"theme": true})", "theme: not an integer or a theme name"},
    {"ThemeFraction", R"({"theme": 1.5})", "theme: not an integer"},
    {"ThemeOutside16Bits", R"({"theme": 40000})", "theme: outside"},
    {"ColorSchemeCapitals", R"({"colorScheme": "DARK"})", R"(colorScheme: not "light" or "dark")"},
    {"ColorSchemeNumber", R"({"colorScheme": 1})", R"(colorScheme: not "light" or "dark")"},
    {"ButtonCenterNull", R"({"buttonCenter": null})", "buttonCenter"},
    {"ButtonCenterArray", R"({"buttonCenter": [true]})", "buttonCenter"},
    {"WidthZero", R"({"width": 0})", "width: "},
    {"HeightText", R"({"height": "3030"})", "height: "},
    {"WidthAndPixelWidth", R"({"width": 9600, "pixelWidth": 640})",
     "pixelWidth: give either width (twips) or pixelWidth"},
    {"PixelWidthZero", R"({"pixelWidth": 0})", "pixelWidth: not a whole number of pixels"},
    {"PixelWidthFraction", R"({"pixelWidth": 640.5})", "pixelWidth: not a whole number"},
    {"PixelWidthPast8192", R"({"pixelWidth": 8193})", "pixelWidth: not a whole number"},
    {"PixelWidthText", R"({"pixelWidth": "640"})", "pixelWidth: not a whole number"},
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
     "buttons[0].icon: not an integer or a path"},
    {"IconNull", R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": null}]})",
     "buttons[0].icon: not an integer or a path"},
    {"IconEmptyPath", R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": ""}]})",
     "buttons[0].icon: an empty path"},
    {"IconPathWithNul",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": "a\u0000.png"}]})",
     "buttons[0].icon: a path holding a NUL"},
    {"IconOutside16Bits",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": -40000}]})",
     "buttons[0].icon: outside"},
    {"MoreNumber",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1, "more": 1}]})",
     "buttons[0].more: not true or false"},
    {"TooltipNumber",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1, "tooltip": 2}]})",
     "buttons[0].tooltip: not a string"},
    {"MinimizedNumber", R"({"minimized": 1})", "minimized: not true or false"},
    {"DescriptionNumber",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1, "description": 2}]})",
     "buttons[0].description: not a string"},
};

// Empty on purpose: TEST_P needs a fixture class to carry the parameter, and parsing needs no
// set-up.
class MalformedRibbonFileTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRibbonFileTest, NamesTheFileAndTheField) {
  EXPECT_THAT(
      [&] { ParseRibbonFile(GetParam().json, "view.json"); },
      Throws<Error>(AllOf(Property(&Error::Number, ui::kErrFileFormat),
                          Property(&Error::Description, AllOf(StartsWith("view.json: "),
                                                              HasSubstr(GetParam().field))))));
}

// The generator names each instance after its row instead of its position, so adding a row in the
// middle does not rename the others.
INSTANTIATE_TEST_SUITE_P(Files, MalformedRibbonFileTest, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file and a directory are both unreadable, not malformed.
TEST(RibbonFileLoadTest, UnreadableFileIsNamed) {
  // The folder is new and nothing is written to it, so none.json cannot exist, and the folder's
  // own path serves as the directory case. Both must give the I/O error number, not the format one
  // that malformed text gives.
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
  // Both members are already constructed when this body runs, so taking the address of icons_ is
  // valid although it is declared after ribbon_. The ribbon is given the list itself: pictures
  // that LoadIconFiles adds to icons_ later are found by the ribbon without another SetImageList.
  ApplyRibbonFileTest() {
    ribbon_.UserControl_InitProperties();
    ControlOf(ribbon_).SetSize(9525, 1740);
    FillDemoImageList(icons_);
    ribbon_.SetImageList(&icons_);
  }
  // The description the control gives for a call refused with `call` on a full table.
  template <class Call>
  static std::string RefusalOf(Call call) {
    // A ribbon of its own, so filling its table leaves the fixture's ribbon_ untouched. It gets a
    // filled image list too, so a call that names a demo icon is not refused for lack of a
    // picture.
    ZelRibbon r;
    ui::ImageList icons;
    FillDemoImageList(icons);
    r.SetImageList(&icons);
    // The sole way out is the catch, so the call passed in must be refused sooner or later; one
    // that goes on succeeding would never return. An exception of another type leaves the function
    // and fails the test.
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
    // The entry starts as a JSON null, which push_back turns into an array. The nested braces
    // become an object because each inner pair begins with a string key.
    doc["tabs"].push_back({{"id", std::to_string(i)}, {"caption", "T" + std::to_string(i)}});
  }
  // The outer braces make an array, the next pair its single object. Dropping one level would
  // store a plain object, which the parser rejects as "not an array".
  doc["categories"] = {{{"id", "c"}, {"tab", "0"}, {"caption", "Cat"}}};
  doc["buttons"] = {{{"id", "b"}, {"category", "c"}, {"caption", "But"}, {"icon", 7}}};
  const RibbonFile f = ParseRibbonFile(doc.dump(), "full.json");

  std::ostringstream errors;
  // The return value counts refused calls. Tabs 0 to 30 fill the table and tab 31 is the one
  // refused; the category on tab "0" and its button come after it in the file and must still be
  // added.
  EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors), 1);
  // The expected text comes from another ribbon filled with tabs named "x", so the description
  // cannot depend on the id or caption of the refused tab. Comparing the whole output also proves
  // that nothing else was reported.
  const std::string refusal = RefusalOf([](ZelRibbon& r) { r.AddTab("x", "x"); });
  EXPECT_EQ(errors.str(), "ribbon-view: tabs[31]: error 9: " + refusal + "\n");

  // Elements on the surface are looked up after a Refresh in these tests, while the tables are
  // also read straight after applying a file.
  ribbon_.Refresh();
  const RibbonTables& t = ribbon_.Tables();
  EXPECT_EQ(t.TabCount, 31);
  EXPECT_EQ(t.TabID[30], "30");
  EXPECT_EQ(t.CatCount, 1);
  EXPECT_EQ(t.ButCount, 1);
  const ui::Surface& s = ControlOf(ribbon_).GetSurface();
  for (int i = 0; i < 31; ++i) EXPECT_NE(s.Find("TabMouse", i), nullptr) << i;
  // The refused tab must leave no element behind: indexes 0 to 30 exist, 31 does not.
  EXPECT_EQ(s.Find("TabMouse", 31), nullptr);
  // Button elements are numbered from 1 but the tables from 0, so the first button is ButMouse 1
  // and ButPicture[0]. Tab elements start at 0 like their table.
  ASSERT_NE(s.Find("ButMouse", 1), nullptr);
  EXPECT_TRUE(s.Find("ButMouse", 1)->Visible());
}

TEST_F(ApplyRibbonFileTest, ADescriptionMakesTheButtonsTooltipRich) {
  // The second button has neither tooltip nor description, to show that the description of the
  // first does not carry over to its neighbour.
  const RibbonFile f = ParseRibbonFile(R"({
      "tabs": [{"id": "1", "caption": "Home"}],
      "categories": [{"id": "c", "tab": "1", "caption": "Clipboard"}],
      "buttons": [{"id": "p", "category": "c", "caption": "Paste", "icon": 7,
                   "tooltip": "Paste it", "description": "From the clipboard, as it was"},
                  {"id": "x", "category": "c", "caption": "Cut", "icon": 6}]})",
                                       "rich.json");
  EXPECT_EQ(f.buttons[0].description, "From the clipboard, as it was");
  EXPECT_EQ(f.buttons[1].description, "");
  std::ostringstream errors;
  EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors, &icons_), 0) << errors.str();
  ribbon_.Refresh();
  const ui::Surface& s = ControlOf(ribbon_).GetSurface();
  EXPECT_EQ(s.Find("ButMouse", 1)->ToolTipText(), "Paste it");
  EXPECT_EQ(s.Find("ButMouse", 1)->ToolTipDescription(), "From the clipboard, as it was");
  EXPECT_EQ(s.Find("ButMouse", 2)->ToolTipDescription(), "");
}

// Two faults of different kinds sit among good entries: "abc" is a value the parser accepts but
// the control cannot convert, and icon 99 is not in the image list. The theme, the tab, the
// category and the second button must come through regardless.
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
  // The leading line feed in the pattern proves that this report begins a line of its own.
  // Together with StartsWith above and the count of two line feeds below, it fixes the order and
  // number of reports.
  EXPECT_THAT(report, HasSubstr("\nribbon-view: buttons[0]: error 9: "));
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2);

  EXPECT_EQ(ribbon_.Theme(), 2);
  // A refused value leaves the property as it was, here false.
  EXPECT_EQ(ribbon_.ButtonCenter(), ui::Variant(false));
  EXPECT_EQ(ribbon_.Tables().ButCount, 2);  // the refused icon still counts its entry
  // The refused button keeps slot 0, so the good one is in slot 1. Code that maps file positions
  // to table slots depends on this: a refused icon does not shift the buttons after it.
  EXPECT_EQ(ribbon_.Tables().ButPicture[1], icons_.Item(7));
}

// ---- Theme names, pixel widths -----------------------------------------------------------

struct ThemeCase {
  const char* name;
  const char* theme;    // the value of "theme", as JSON
  int16_t read;         // what the file gives the control
  int16_t shown;        // what the control shows for it
  const char* warning;  // part of the one warning expected, or nullptr for none
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

// Names are matched by case, and an unknown one is read as 0. An unknown number is handled
// differently: 3 and -1 are kept as read, and it is the control that shows 0 for them. Both are
// warnings, not errors, unlike 40000, which does not fit 16 bits and makes the file malformed.
const ThemeCase kThemes[] = {
    {"Black", R"("BLACK")", 0, 0, nullptr},
    {"Blue", R"("BLUE")", 1, 1, nullptr},
    {"Silver", R"("SILVER")", 2, 2, nullptr},
    {"Number", "2", 2, 2, nullptr},
    {"NameInSmallLetters", R"("blue")", 0, 0, R"(theme: "blue" is no theme)"},
    {"UnknownName", R"("GREEN")", 0, 0, R"(theme: "GREEN" is no theme)"},
    {"NumberPastTheThemes", "3", 3, 0, "theme: 3 is no theme (0 to 2)"},
    {"NegativeNumber", "-1", -1, 0, "theme: -1 is no theme"},
};

class RibbonFileThemeTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(RibbonFileThemeTest, NamesAndNumbersReachTheControlAndAnUnknownOneIsWarnedOf) {
  const ThemeCase& c = GetParam();
  // The theme is pasted in as raw JSON, so a row for a name carries its own quotes and a row for a
  // number has none.
  const RibbonFile f = ParseRibbonFile(std::string(R"({"theme": )") + c.theme + "}", "t.json");
  EXPECT_EQ(f.theme, c.read);
  if (c.warning == nullptr) {
    EXPECT_THAT(f.warnings, ::testing::IsEmpty());
  } else {
    // ElementsAre with one matcher demands exactly one warning, so a second one for the same value
    // would fail.
    EXPECT_THAT(f.warnings, ::testing::ElementsAre(HasSubstr(c.warning)));
  }
  ZelRibbon ribbon;
  ui::ImageList icons;
  ribbon.SetImageList(&icons);
  std::ostringstream errors;
  // Zero even for the themes that do not exist: the control takes them without raising an error,
  // so the warning from the parser is the one sign the user gets.
  EXPECT_EQ(ApplyRibbonFile(f, ribbon, errors), 0);
  EXPECT_EQ(ribbon.Theme(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Values, RibbonFileThemeTest, ::testing::ValuesIn(kThemes),
                         [](const auto& info) { return std::string(info.param.name); });

struct SchemeCase {
  const char* file;
  ColorScheme shown;
};

// The scheme reaches the control before the theme does, so the theme applied is in it.
TEST(RibbonFileColorSchemeTest, ReachesTheControlAndDressesTheTheme) {
  // The first row leaves the scheme out and must act like "light". The theme stays at 1
  // throughout, so a difference in colour can come from the scheme alone.
  const SchemeCase cases[] = {
      {R"({"theme": 1})", ColorScheme::kLight},
      {R"({"theme": 1, "colorScheme": "light"})", ColorScheme::kLight},
      {R"({"theme": 1, "colorScheme": "dark"})", ColorScheme::kDark},
  };
  for (const SchemeCase& c : cases) {
    SCOPED_TRACE(c.file);
    const RibbonFile f = ParseRibbonFile(c.file, "t.json");
    ZelRibbon ribbon;
    ui::ImageList icons;
    ribbon.SetImageList(&icons);
    std::ostringstream errors;
    EXPECT_EQ(ApplyRibbonFile(f, ribbon, errors), 0);
    EXPECT_EQ(ribbon.GetColorScheme(), c.shown);
    // The expected colour is worked out from the skin tables in the same scheme, so a change of
    // palette does not break this test. It fails if the control picks its colours from the wrong
    // scheme.
    EXPECT_EQ(ribbon.ActiveTabTextColor(),
              skins::InScheme(skins::ColorsOf(kThemeBlue, c.shown).active_tab_text, c.shown));
  }
}

// Worked through: 640 pixels times 15 twips is 9600, and 1 pixel is 15. The last line gives the
// same 640 as "width", which is already in twips and must not be multiplied.
TEST(RibbonFileWidthTest, PixelWidthIsInOneXPixelsOfFifteenTwips) {
  EXPECT_FLOAT_EQ(ParseRibbonFile(R"({"pixelWidth": 640})", "w.json").width, 9600);
  EXPECT_FLOAT_EQ(ParseRibbonFile(R"({"pixelWidth": 1})", "w.json").width, 15);
  EXPECT_FLOAT_EQ(ParseRibbonFile(R"({"width": 640})", "w.json").width, 640);
}

// ---- Items that point at nothing ---------------------------------------------------------

struct DanglingCase {
  const char* name;
  const char* json;
  std::vector<std::string> warnings;  // exactly these lines, in order
};

void PrintTo(const DanglingCase& c, std::ostream* os) { *os << c.name; }

// Ids are matched by case, so tab "T" is missing although "t" exists. The check looks one level up
// and no further: in NoTabsAtAll the category is warned of, but its button is not, because the
// category it names is there. In the last row the escape character in the id must come out as the
// four characters \x1B, so the warning sends no control character to a terminal.
const DanglingCase kDangling[] = {
    {"EverythingInPlace",
     R"({"tabs": [{"id": "t", "caption": "T"}],
         "categories": [{"id": "c", "tab": "t", "caption": "C"}],
         "buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1}]})",
     {}},
    {"CategoryOnAMissingTab",
     R"({"tabs": [{"id": "t", "caption": "T"}],
         "categories": [{"id": "c", "tab": "t", "caption": "C"},
                        {"id": "d", "tab": "T", "caption": "D"}]})",
     {R"(ribbon-view: warning: categories[1]: its tab "T" does not exist, so the category is )"
      "never shown"}},
    {"ButtonInAMissingCategory",
     R"({"tabs": [{"id": "t", "caption": "T"}],
         "categories": [{"id": "c", "tab": "t", "caption": "C"}],
         "buttons": [{"id": "b", "category": "x", "caption": "B", "icon": 1},
                     {"id": "b2", "category": "c", "caption": "B", "icon": 1}]})",
     {R"(ribbon-view: warning: buttons[0]: its category "x" does not exist, so the button is )"
      "never shown"}},
    {"NoTabsAtAll",
     R"({"categories": [{"id": "c", "tab": "t", "caption": "C"}],
         "buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 1}]})",
     {R"(ribbon-view: warning: categories[0]: its tab "t" does not exist, so the category is )"
      "never shown"}},
    {"OwnerNameEchoedSafely",
     R"({"buttons": [{"id": "b", "category": "a\u001bb", "caption": "B", "icon": 1}]})",
     {R"(ribbon-view: warning: buttons[0]: its category "a\x1Bb" does not exist, so the button )"
      "is never shown"}},
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one from ApplyRibbonFileTest and make the class ambiguous.
class DanglingItemTest : public ApplyRibbonFileTest,
                         public ::testing::WithParamInterface<DanglingCase> {};

// A missing owner is not a refusal: the control accepts the item and reports nothing, so
// ApplyRibbonFile returns 0 and the table counts equal those of the file. That silence is the
// reason for a separate warning pass.
TEST_P(DanglingItemTest, EachIsWarnedOfByNameAndTheControlStillHoldsIt) {
  const RibbonFile f = ParseRibbonFile(GetParam().json, "d.json");
  std::ostringstream errors, warnings;
  EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors), 0) << errors.str();
  EXPECT_EQ(WarnOfDanglingItems(f, ribbon_, warnings),
            static_cast<int>(GetParam().warnings.size()));
  std::string expected;
  for (const std::string& line : GetParam().warnings) expected += line + "\n";
  EXPECT_EQ(warnings.str(), expected);
  EXPECT_EQ(ribbon_.Tables().CatCount, static_cast<int16_t>(f.categories.size()));
  EXPECT_EQ(ribbon_.Tables().ButCount, static_cast<int16_t>(f.buttons.size()));
}

INSTANTIATE_TEST_SUITE_P(Files, DanglingItemTest, ::testing::ValuesIn(kDangling),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Icon files --------------------------------------------------------------------------

const std::string kFixtures = std::string(ZEL_SOURCE_DIR) + "/tests/host/fixtures";

// The warning defaults to nullptr, so rows for pictures that load can leave it out. A row with a
// warning expects a failed load, and its width and density are then not looked at.
struct IconCase {
  const char* name;
  std::string icon;  // the "icon" path as the file writes it
  int width;         // the picture's 1x size, or 0 when it fails to load
  double density;    // of its one variant; 0 for none, -1 for a vector drawing
  const char* warning = nullptr;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

// kFixtures must stay defined above this table: both are set up at run time, in order of
// definition within the file, and the Absolute row reads it. Relative rows are resolved against
// the fixtures folder, so UpAndBack leaves that folder and comes back into it.
const IconCase kIcons[] = {
    {"Gif", "icons/sun.gif", 32, 0},
    {"Png", "icons/leaf.png", 32, 0},
    {"PngAt2x", "icons/leaf@2x.png", 32, 2},
    // Windows has no SVG decoder: the drawing is refused there and the button goes without.
    test_platform::DecodesSvg() ? IconCase{"Svg", "icons/drop.svg", 32, -1}
                                : IconCase{"Svg", "icons/drop.svg", 0, 0, "error 30011 (zel.ui): "},
    {"Absolute", kFixtures + "/icons/leaf.png", 32, 0},
    {"UpAndBack", "../fixtures/icons/sun.gif", 32, 0},
    {"Missing", "icons/none.png", 0, 0,
     "ribbon-view: warning: buttons[0].icon: error 30004 (zel.ui): "},
    {"NotAPicture", "icons.json", 0, 0, "icons.json: not a GIF file"},
};

class IconFileTest : public ApplyRibbonFileTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconFileTest, LoadsBesideTheRibbonFileOrWarnsAndLeavesNoIcon) {
  const IconCase& c = GetParam();
  json doc;
  doc["tabs"] = {{{"id", "t"}, {"caption", "T"}}};
  doc["categories"] = {{{"id", "c"}, {"tab", "t"}, {"caption", "C"}}};
  doc["buttons"] = {{{"id", "b"}, {"category", "c"}, {"caption", "B"}, {"icon", c.icon}}};
  RibbonFile f = ParseRibbonFile(doc.dump(), "icons.json");
  // Taken before loading, because the list counts its items from 1: a picture added to a list of
  // demo items gets the index demo + 1.
  const int demo = icons_.Count();
  std::ostringstream warnings, errors;
  // The ribbon file's path is passed to give the folder that relative icon paths start from; the
  // contents were parsed from doc above. LoadIconFiles replaces each path in f with an index into
  // the list, so it has to run before ApplyRibbonFile.
  EXPECT_EQ(LoadIconFiles(f, kFixtures + "/icons.json", icons_, warnings), c.warning ? 1 : 0);
  if (c.warning != nullptr) {
    EXPECT_THAT(warnings.str(), AllOf(StartsWith("ribbon-view: warning: buttons[0].icon: "),
                                      HasSubstr(c.warning), HasSubstr("the button gets no icon")));
    // Zero can never name a picture in a list counted from 1, so it marks a failed load. The list
    // must not have grown either, or later indexes would shift.
    EXPECT_EQ(f.buttons[0].icon, 0);
    EXPECT_EQ(icons_.Count(), demo);
    // The control refuses the icon as any item the list lacks, and keeps the button.
    EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors), 1);
    EXPECT_THAT(errors.str(), StartsWith("ribbon-view: buttons[0]: error 9: "));
    EXPECT_EQ(ribbon_.Tables().ButCount, 1);
    EXPECT_EQ(ribbon_.Tables().ButPicture[0], nullptr);
    return;
  }
  EXPECT_EQ(warnings.str(), "");
  ASSERT_EQ(f.buttons[0].icon, demo + 1);
  // Kept so that the last check can compare pointers: the button must hold the very picture in the
  // list, not one that merely looks the same.
  const ui::PicturePtr p = icons_.Item(demo + 1);
  EXPECT_EQ(p->Width(), c.width);
  // A negative density in the table stands for a vector drawing. Such a drawing and a plain 1x
  // bitmap both have no variants, so IsVector is what tells them apart.
  EXPECT_EQ(p->IsVector(), c.density < 0);
  if (c.density > 0) {
    ASSERT_EQ(p->Variants().size(), 1u);
    EXPECT_EQ(p->Variants()[0].density, c.density);
  } else {
    EXPECT_TRUE(p->Variants().empty());
  }
  EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors), 0) << errors.str();
  EXPECT_EQ(ribbon_.Tables().ButPicture[0], p);
}

INSTANTIATE_TEST_SUITE_P(Paths, IconFileTest, ::testing::ValuesIn(kIcons),
                         [](const auto& info) { return std::string(info.param.name); });

// Four buttons, three of them with a path to one file, add a single picture. The button between
// them has a numeric icon, which must pass through unchanged.
TEST_F(ApplyRibbonFileTest, AnIconFileNamedTwiceOrSpelledTwoWaysIsLoadedOnce) {
  RibbonFile f = ParseRibbonFile(R"({"buttons": [
      {"id": "a", "category": "c", "caption": "A", "icon": "icons/sun.gif"},
      {"id": "b", "category": "c", "caption": "B", "icon": 3},
      {"id": "c", "category": "c", "caption": "C", "icon": "./icons/sun.gif"},
      {"id": "d", "category": "c", "caption": "D", "icon": "icons/sun.gif"}]})",
                                 "twice.json");
  const int demo = icons_.Count();
  std::ostringstream warnings;
  EXPECT_EQ(LoadIconFiles(f, kFixtures + "/twice.json", icons_, warnings), 0);
  EXPECT_EQ(f.buttons[0].icon, demo + 1);
  EXPECT_EQ(f.buttons[1].icon, 3);
  EXPECT_EQ(f.buttons[2].icon, demo + 1);  // another spelling of the same file
  EXPECT_EQ(f.buttons[3].icon, demo + 1);
  EXPECT_EQ(icons_.Count(), demo + 1);
}

// A far smaller density would enlarge the drawing into a huge picture (0.001x: 32000 x 32000).
TEST_F(ApplyRibbonFileTest, AnIconNamedForADensityPastOneToFourIsWarnedOfAndTakenAsOneX) {
  const std::filesystem::path dir =
      std::filesystem::path(ZEL_BINARY_DIR) / "test-output" / "named-densities";
  std::filesystem::create_directories(dir);
  for (const char* name : {"leaf@0.001x.png", "leaf@0.5x.png", "leaf@5x.png"}) {
    // Overwriting lets the test run again after one that stopped early, since a failed ASSERT in
    // the loop returns before the folder is removed at the end.
    std::filesystem::copy_file(kFixtures + "/icons/leaf.png", dir / name,
                               std::filesystem::copy_options::overwrite_existing);
    json doc;
    doc["buttons"] = {{{"id", "b"}, {"category", "c"}, {"caption", "B"}, {"icon", name}}};
    RibbonFile f = ParseRibbonFile(doc.dump(), "densities.json");
    std::ostringstream warnings;
    // The count of 1 is a warning and not a failed load: the picture is still added, as the index
    // above 0 shows. Width 32 and no variants match the plain leaf.png, so the density in the name
    // was ignored.
    EXPECT_EQ(LoadIconFiles(f, (dir / "densities.json").string(), icons_, warnings), 1) << name;
    EXPECT_THAT(warnings.str(), HasSubstr("a density in a file name lies from 1 to 4")) << name;
    ASSERT_GT(f.buttons[0].icon, 0) << name;
    const ui::PicturePtr p = icons_.Item(f.buttons[0].icon);
    EXPECT_EQ(p->Width(), 32) << name;
    EXPECT_TRUE(p->Variants().empty()) << name;
  }
  std::filesystem::remove_all(dir);
}

// The table holds 91 buttons; the 92nd is refused for that, so its icon file is never read.
TEST_F(ApplyRibbonFileTest, AnIconFileOfAButtonPastTheTableIsNotRead) {
  json doc;
  // Builds one button more than the table holds: indexes 0 to 90 fit, 91 does not. Just that last
  // one names a file that does not exist, so reading it would write a warning and make the count
  // below 1 instead of 0.
  for (int i = 0; i < kMaxButtons + 1; ++i) {
    doc["buttons"].push_back({{"id", std::to_string(i)},
                              {"category", "c"},
                              {"caption", "B"},
                              {"icon", i < kMaxButtons ? "icons/sun.gif" : "icons/none.gif"}});
  }
  RibbonFile f = ParseRibbonFile(doc.dump(), "full.json");
  std::ostringstream warnings, errors;
  EXPECT_EQ(LoadIconFiles(f, kFixtures + "/full.json", icons_, warnings), 0) << warnings.str();
  EXPECT_EQ(ApplyRibbonFile(f, ribbon_, errors), 1);
  EXPECT_THAT(errors.str(), StartsWith("ribbon-view: buttons[91]: error 9: "));
  // A missing icon is reported as error 9 too, so the number alone would not tell the two apart.
  // The words show that the full table was the reason.
  EXPECT_THAT(errors.str(), HasSubstr("button table"));
}

// A ribbon file named without a folder adds no prefix, not even "./", and an absolute icon path is
// returned unchanged whatever folder the ribbon file is in.
TEST(IconPathTest, RelativePathsStartAtTheRibbonFilesFolder) {
  EXPECT_EQ(BesideRibbonFile("designs/r.json", "icons/a.png"), "designs/icons/a.png");
  EXPECT_EQ(BesideRibbonFile("r.json", "icons/a.png"), "icons/a.png");
  EXPECT_EQ(BesideRibbonFile("/x/r.json", "a.png"), "/x/a.png");
  EXPECT_EQ(BesideRibbonFile("designs/r.json", "/abs/a.png"), "/abs/a.png");
}

}  // namespace
}  // namespace zel::host
