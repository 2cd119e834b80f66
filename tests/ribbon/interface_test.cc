// The members the host calls and the saved property set: the height rule, Theme and
// ButtonCenter assignment, writing and restoring the properties, and Refresh of empty tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "skins/resource_picture.h"
#include "tests/ribbon/support/ribbon_fixture.h"
#include "ui/core/element_family.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/property_bag.h"
#include "ui/data/variant.h"

namespace zel {
namespace {

using test_support::Image;
using test_support::RibbonForm;
using ::testing::ElementsAreArray;
using ::testing::Property;
using ::testing::Throws;
using ui::Variant;

// Builds a matcher for a callable: it passes when the call throws an Error whose Number() equals
// the argument, and fails when the call returns or throws another type. Callers hand it a lambda
// so that EXPECT_THAT itself runs the call.
auto RaisesNumber(int32_t number) { return Throws<Error>(Property(&Error::Number, number)); }

// ---- Height rule ----------------------------------------------------------------------

struct ExtentCase {
  float width;
  // The height asked for, which the test expects the control to ignore.
  float height;
};

// gtest finds PrintTo by argument-dependent lookup, so each overload has to stay in the namespace
// of its struct; without it a failure message would show raw bytes.
void PrintTo(const ExtentCase& c, std::ostream* os) {
  *os << c.width << "_by_" << c.height << "_twips";
}

class HeightRuleTest : public ::testing::TestWithParam<ExtentCase> {
 protected:
  RibbonForm form_;
};

// The rule is checked by two routes, one SetSize and then SetHeight followed by Resize. For the
// case 9525 by 3000 both must end at 9525 by 1740.
TEST_P(HeightRuleTest, HeightIsAlways1740AndWidthAsAsked) {
  ZelRibbon& r = form_.ribbon;
  ControlOf(r).SetSize(GetParam().width, GetParam().height);
  EXPECT_FLOAT_EQ(r.Height(), 1740);
  EXPECT_FLOAT_EQ(r.Width(), GetParam().width);

  // The height is spoilt again here, so the second pair of checks cannot pass merely on what
  // SetSize left behind.
  ControlOf(r).SetHeight(GetParam().height);
  r.Resize();
  EXPECT_FLOAT_EQ(r.Height(), 1740);
  EXPECT_FLOAT_EQ(r.Width(), GetParam().width);
  // The body of the background keeps its size whatever the control's.
  EXPECT_FLOAT_EQ(Image(r, "Barra2", 0).Height(), 2130);
  EXPECT_FLOAT_EQ(Image(r, "Barra2", 0).Width(), 30720);
}

// Heights lie above, at and far below 1740, and 2130 is also the height of the background body, so
// a control that took its height from the picture would fail.
INSTANTIATE_TEST_SUITE_P(Extents, HeightRuleTest,
                         ::testing::Values(ExtentCase{9525, 3000}, ExtentCase{12000, 3000},
                                           ExtentCase{4000, 1740}, ExtentCase{9525, 15},
                                           ExtentCase{30000, 2130}));

// ---- ButtonCenter ---------------------------------------------------------------------

struct ButtonCenterCase {
  // Becomes the suffix of the test name, so it must be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  Variant value;
  // The Boolean that ButtonCenter must give back after the assignment.
  bool stored;
};

void PrintTo(const ButtonCenterCase& c, std::ostream* os) { *os << c.name; }

// Any nonzero number counts as true. Half is there because 0.5 would turn into 0, and so false, if
// the value went through an integer first. Text may be a word in either case shown or a number, so
// "0" is false although it is not empty.
const ButtonCenterCase kButtonCenterCases[] = {
    {"Five", Variant(5), true},           {"Zero", Variant(0), false},
    {"MinusOne", Variant(-1), true},      {"Half", Variant(0.5), true},
    {"TrueText", Variant("True"), true},  {"FalseText", Variant("false"), false},
    {"ZeroText", Variant("0"), false},    {"BoolTrue", Variant(true), true},
    {"BoolFalse", Variant(false), false},
};

class ButtonCenterTest : public ::testing::TestWithParam<ButtonCenterCase> {
 protected:
  RibbonForm form_;
};

TEST_P(ButtonCenterTest, StoresTheBooleanAndReadsBackAVariantHoldingIt) {
  ZelRibbon& r = form_.ribbon;
  // Start from the opposite value so that a store that does nothing shows.
  r.SetButtonCenter(Variant(!GetParam().stored));
  r.SetButtonCenter(GetParam().value);
  const Variant read = r.ButtonCenter();
  // The type is checked apart from the value: a control that kept Variant(5) as given would fail
  // here.
  EXPECT_TRUE(read.IsBool());
  EXPECT_EQ(read, Variant(GetParam().stored));
  EXPECT_TRUE(r.IsPropertyChanged("ButtonCenter"));
  // Marks are kept per property name, so assigning one property must leave the other unmarked.
  EXPECT_FALSE(r.IsPropertyChanged("Theme"));
}

INSTANTIATE_TEST_SUITE_P(Values, ButtonCenterTest, ::testing::ValuesIn(kButtonCenterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each bad value gets a form of its own, so a mark or value left by one cannot hide a failure in
// the next.
TEST(ButtonCenterErrorTest, ValueThatIsNoBooleanRaises13AndChangesNothing) {
  for (const Variant& bad : {Variant("abc"), Variant(""), Variant()}) {
    SCOPED_TRACE(bad.ToString());
    RibbonForm form;
    ZelRibbon& r = form.ribbon;
    ui::PropertyBag saved;
    // The value true differs from the default false in the third argument, so the key is there for
    // the read that follows. Starting from true lets a fall back to false show up.
    saved.Write("ButtonCenter", Variant(true), Variant(false));
    r.UserControl_ReadProperties(saved);  // true, with no changed mark
    EXPECT_THAT([&] { r.SetButtonCenter(bad); }, RaisesNumber(ui::kErrTypeMismatch));
    EXPECT_EQ(r.ButtonCenter(), Variant(true));
    EXPECT_FALSE(r.IsPropertyChanged("ButtonCenter"));
  }
}

// ---- Theme assignment -----------------------------------------------------------------

struct ThemeCase {
  int16_t asked;
  // The theme kept after the range check: 0, 1 and 2 stay, and the other values in the table
  // become 0.
  int16_t stored;
  ui::Color back_color;  // the applied theme's
  ui::Color fore_color;
};

// A negative number is spelled out, so -1 prints as ThemeMinus1. The int16_t is promoted to int
// before the minus, so -32768 prints as ThemeMinus32768 without overflowing.
void PrintTo(const ThemeCase& c, std::ostream* os) {
  *os << "Theme" << (c.asked < 0 ? "Minus" : "") << (c.asked < 0 ? -c.asked : c.asked);
}

class ThemeAssignmentTest : public ::testing::TestWithParam<ThemeCase> {
 protected:
  RibbonForm form_;
};

// Out of range means theme 0, not the nearest valid one: 3 gives 0 rather than 2. The colours are
// compared as well, because storing the number alone would not prove that the theme was applied.
TEST_P(ThemeAssignmentTest, ClampsStoresMarksAndApplies) {
  ZelRibbon& r = form_.ribbon;
  // A fresh control carries no mark, so the one found below must come from SetTheme.
  EXPECT_FALSE(r.IsPropertyChanged("Theme"));
  r.SetTheme(GetParam().asked);
  EXPECT_EQ(r.Theme(), GetParam().stored);
  // This holds for the case 0 too, so the assignment itself sets the mark, even when the value is
  // the default one.
  EXPECT_TRUE(r.IsPropertyChanged("Theme"));
  EXPECT_FALSE(r.IsPropertyChanged("ButtonCenter"));
  EXPECT_EQ(r.BackColor(), GetParam().back_color);
  EXPECT_EQ(r.ForeColor(), GetParam().fore_color);
  // A picture in the background body shows that the skin was loaded; a control that was only
  // restored has none, as RestoreTest checks.
  EXPECT_NE(Image(r, "Barra2", 0).Picture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ThemeAssignmentTest,
    ::testing::Values(ThemeCase{0, 0, 0x464646, 0xFFFFFF}, ThemeCase{1, 1, 0xDAB08E, 0x8B4215},
                      ThemeCase{2, 2, 0xDDD4D0, 0x6A625C}, ThemeCase{3, 0, 0x464646, 0xFFFFFF},
                      ThemeCase{-1, 0, 0x464646, 0xFFFFFF}, ThemeCase{32767, 0, 0x464646, 0xFFFFFF},
                      ThemeCase{-32768, 0, 0x464646, 0xFFFFFF}));

// Starting from theme 2 makes the fallback visible: on a fresh control, a SetTheme that ignored 3
// would also leave theme 0.
TEST(ThemeReassignmentTest, OutOfRangeValueReplacesAnEarlierTheme) {
  RibbonForm form;
  form.ribbon.SetTheme(2);
  form.ribbon.SetTheme(3);
  EXPECT_EQ(form.ribbon.Theme(), 0);
  EXPECT_EQ(form.ribbon.BackColor(), 0x464646u);
}

// A skin picture that cannot be loaded ends the assignment, but only after the value was
// stored and marked.
TEST(ThemeLoadFailureTest, ValueIsStoredAndMarkedBeforeThePictureFails) {
  RibbonForm form;
  ZelRibbon& r = form.ribbon;
  SetPictureLoader(r, skins::ResourcePictureLoader(
                          nullptr, [](std::string_view, int) -> std::span<const uint8_t> {
                            // Throwing in place of returning bytes makes every picture lookup
                            // through this loader fail, and the error has to travel through
                            // SetTheme to its caller.
                            throw Error(ui::kErrResourceNotFound, "test", "no skins here");
                          }));
  // SetTheme stores, marks and then loads, and does not roll back. After the error the theme reads
  // 1 although its picture never arrived, so a caller that catches the error must not take the old
  // theme as still stored.
  EXPECT_THAT([&] { r.SetTheme(1); }, RaisesNumber(ui::kErrResourceNotFound));
  EXPECT_EQ(r.Theme(), 1);
  EXPECT_TRUE(r.IsPropertyChanged("Theme"));
}

// ---- Writing the saved property set ---------------------------------------------------

constexpr int16_t kNoTheme = -100;  // the control is saved before any theme is assigned

struct WriteCase {
  const char* name;
  // The theme to assign before saving, or kNoTheme to save the control as it was created.
  int16_t theme;
  bool button_center;
  std::vector<std::pair<std::string, Variant>> written;  // in order
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Theme 0, false and the two colours of theme 0 are the defaults, which is why BlackDefaults
// writes nothing. Another theme brings its colours along: Blue writes Theme 1 and both colours,
// while BlackCentred writes ButtonCenter alone.
const WriteCase kWriteCases[] = {
    {"BlackDefaults", 0, false, {}},
    {"Blue",
     1,
     false,
     {{"Theme", Variant(1)}, {"BackColor", Variant(0xDAB08E)}, {"ForeColor", Variant(0x8B4215)}}},
    {"SilverCentred",
     2,
     true,
     {{"Theme", Variant(2)},
      {"ButtonCenter", Variant(true)},
      {"BackColor", Variant(0xDDD4D0)},
      {"ForeColor", Variant(0x6A625C)}}},
    {"BlackCentred", 0, true, {{"ButtonCenter", Variant(true)}}},
    // Before a theme the control still has its creation colours, which are not the defaults.
    {"Unskinned",
     kNoTheme,
     false,
     {{"BackColor", Variant(0x404040)}, {"ForeColor", Variant(0x80000008u)}}},
};

class WritePropertiesTest : public ::testing::TestWithParam<WriteCase> {
 protected:
  // SetTheme(0) leaves a changed mark, as ThemeAssignmentTest shows, and yet BlackDefaults expects
  // an empty set. What is written therefore depends on comparing values with defaults, not on the
  // marks.
  void SetUp() override {
    if (GetParam().theme != kNoTheme) form_.ribbon.SetTheme(GetParam().theme);
    form_.ribbon.SetButtonCenter(Variant(GetParam().button_center));
  }
  // Copies the bag into a list of pairs in the order of Keys(), so that one test can compare the
  // order and the other can ignore it.
  std::vector<std::pair<std::string, Variant>> Contents(const ui::PropertyBag& bag) {
    std::vector<std::pair<std::string, Variant>> out;
    for (const std::string& key : bag.Keys()) out.emplace_back(key, bag.Read(key, Variant()));
    return out;
  }
  RibbonForm form_;
};

TEST_P(WritePropertiesTest, WritesOnlyValuesOtherThanTheDefaultsInKeyOrder) {
  ui::PropertyBag saved;
  form_.ribbon.UserControl_WriteProperties(saved);
  EXPECT_THAT(Contents(saved), ElementsAreArray(GetParam().written));
}

// Saving over an older set must drop keys that are back at their defaults.
TEST_P(WritePropertiesTest, OverwritesAnOlderSetCompletely) {
  // The older set holds all four keys with values that differ from their defaults, filled in the
  // reverse of the usual order. For BlackDefaults all four must be gone afterwards.
  ui::PropertyBag saved;
  saved.Write("ForeColor", Variant(1), Variant(0));
  saved.Write("BackColor", Variant(2), Variant(0));
  saved.Write("ButtonCenter", Variant(true), Variant(false));
  saved.Write("Theme", Variant(7), Variant(0));
  form_.ribbon.UserControl_WriteProperties(saved);
  // Order is left out of this comparison because the older keys were put in back to front.
  EXPECT_THAT(Contents(saved), ::testing::UnorderedElementsAreArray(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Sets, WritePropertiesTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Restoring the saved property set -------------------------------------------------

struct RestoreCase {
  const char* name;
  // The saved set as JSON text; a key left out must restore to its default, 0 or false.
  const char* json;
  int16_t theme;
  bool button_center;
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

// Values are converted as they are read: the text "2" becomes theme 2 and the number 5 becomes
// true. The last case also carries colours 1 and 2, which the test expects to find ignored.
const RestoreCase kRestoreCases[] = {
    {"Empty", "{}", 0, false},
    {"Blue", R"({"Theme": 1})", 1, false},
    // Stored as it comes: no range check.
    {"OutOfRangeTheme", R"({"Theme": 7})", 7, false},
    {"NegativeTheme", R"({"Theme": -5})", -5, false},
    {"ThemeAsText", R"({"Theme": "2"})", 2, false},
    {"CentredNumber", R"({"ButtonCenter": 5})", 0, true},
    {"CentredText", R"({"ButtonCenter": "True"})", 0, true},
    {"Both", R"({"Theme": 2, "ButtonCenter": true, "BackColor": 1, "ForeColor": 2})", 2, true},
};

class RestoreTest : public ::testing::TestWithParam<RestoreCase> {};

// Restoring never applies the theme, and the colours are not read back.
TEST_P(RestoreTest, StoresThemeAndButtonCenterAndLeavesTheControlUnskinned) {
  // A bare control is used, and the test makes no theme assignment, so a picture or theme colour
  // found below could only come from the restore.
  ZelRibbon r;
  r.UserControl_ReadProperties(ui::PropertyBag::FromJson(GetParam().json));
  EXPECT_EQ(r.Theme(), GetParam().theme);
  EXPECT_EQ(r.ButtonCenter(), Variant(GetParam().button_center));
  EXPECT_EQ(r.BackColor(), 0x404040u);
  EXPECT_EQ(r.ForeColor(), ui::kSysWindowText);
  EXPECT_EQ(r.TabTextColor(), 0u);
  EXPECT_EQ(Image(r, "Barra2", 0).Picture(), nullptr);
  EXPECT_EQ(Image(r, "Tab_left", 0).Picture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sets, RestoreTest, ::testing::ValuesIn(kRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadRestoreCase {
  const char* name;
  const char* json;
  int32_t error;
};

void PrintTo(const BadRestoreCase& c, std::ostream* os) { *os << c.name; }

// Two kinds of failure are told apart. Text that is no number or Boolean is a type mismatch, while
// a number outside -32768 to 32767 overflows: 40000 and -32769 are both too far out, although 7 is
// restored without complaint.
const BadRestoreCase kBadRestoreCases[] = {
    {"ButtonCenterText", R"({"ButtonCenter": "abc"})", ui::kErrTypeMismatch},
    {"ButtonCenterEmptyText", R"({"ButtonCenter": ""})", ui::kErrTypeMismatch},
    {"ThemeText", R"({"Theme": "abc"})", ui::kErrTypeMismatch},
    {"ThemeAbove16Bits", R"({"Theme": 40000})", ui::kErrOverflow},
    {"ThemeBelow16Bits", R"({"Theme": -32769})", ui::kErrOverflow},
    // One bad key spoils the whole set: the good one is not stored either.
    {"GoodThemeBadButtonCenter", R"({"Theme": 1, "ButtonCenter": "abc"})", ui::kErrTypeMismatch},
    {"BadThemeGoodButtonCenter", R"({"Theme": "abc", "ButtonCenter": false})",
     ui::kErrTypeMismatch},
};

class BadRestoreTest : public ::testing::TestWithParam<BadRestoreCase> {};

// The control first holds 2 and true, neither of them a default, so both a half-stored set and a
// reset to defaults would be noticed. With GoodThemeBadButtonCenter, storing each key as it was
// read would leave theme 1 behind.
TEST_P(BadRestoreTest, RaisesAndChangesNothing) {
  ZelRibbon r;
  r.UserControl_ReadProperties(ui::PropertyBag::FromJson(R"({"Theme": 2, "ButtonCenter": true})"));
  // Parsing stays outside the lambda, so an error from FromJson cannot pass for the one expected
  // from the read.
  const ui::PropertyBag bad = ui::PropertyBag::FromJson(GetParam().json);
  EXPECT_THAT([&] { r.UserControl_ReadProperties(bad); }, RaisesNumber(GetParam().error));
  EXPECT_EQ(r.Theme(), 2);
  EXPECT_EQ(r.ButtonCenter(), Variant(true));
}

INSTANTIATE_TEST_SUITE_P(Sets, BadRestoreTest, ::testing::ValuesIn(kBadRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedPropertiesTest, SurviveTheRoundTripThroughJson) {
  RibbonForm form;
  form.ribbon.SetTheme(2);
  form.ribbon.SetButtonCenter(Variant(1));
  ui::PropertyBag saved;
  form.ribbon.UserControl_WriteProperties(saved);

  ZelRibbon restored;
  restored.UserControl_ReadProperties(ui::PropertyBag::FromJson(saved.ToJson()));
  EXPECT_EQ(restored.Theme(), 2);
  EXPECT_EQ(restored.ButtonCenter(), Variant(true));
  // Only an assignment applies it.
  EXPECT_EQ(restored.BackColor(), 0x404040u);
  // Assigning the value already held must still apply it. A shortcut in SetTheme for an equal
  // value would leave a restored control unskinned.
  restored.SetTheme(restored.Theme());
  EXPECT_EQ(restored.BackColor(), 0xDDD4D0u);
}

TEST(SavedPropertiesTest, InitPropertiesStartsANewInstanceAtTheDefaults) {
  ZelRibbon r;
  // Values other than the defaults are loaded first, so that InitProperties has something to put
  // back.
  r.UserControl_ReadProperties(ui::PropertyBag::FromJson(R"({"Theme": 2, "ButtonCenter": true})"));
  r.UserControl_InitProperties();
  EXPECT_EQ(r.Theme(), 0);
  EXPECT_EQ(r.ButtonCenter(), Variant(false));
}

// ---- Refresh with nothing to show -----------------------------------------------------

TEST(RefreshTest, EmptyTablesShowOnlyTheBackground) {
  RibbonForm form;
  ZelRibbon& r = form.ribbon;
  r.SetTheme(0);
  r.Refresh();
  // The second Refresh must give the same result as the first, with nothing added or left showing.
  r.Refresh();
  const std::set<std::string> background = {"BarraLeft", "BarraRight", "Barra2"};
  std::set<std::string> shown;
  for (const ui::Element* e : ControlOf(r).GetSurface().ZOrdered()) {
    // Names go into a set, so several visible elements of one family count once; the comparison is
    // about which families show.
    if (e->Visible()) shown.insert(e->Name());
  }
  EXPECT_EQ(shown, background);
  // An upper bound of 0 means that the family holds just its element 0, so no further elements
  // were created for empty tables.
  for (const ui::FamilyBase* family : ControlOf(r).GetSurface().Families()) {
    EXPECT_EQ(family->UBound(), 0) << family->Name();
  }
  EXPECT_FLOAT_EQ(r.Height(), 1740);
}

}  // namespace
}  // namespace zel
