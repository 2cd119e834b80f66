// The three tables the host fills: capacities, line-break clean-up, the selected tab and the
// icons taken from the image list.
#include "ribbon/tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ribbon/support/ribbon_fixture.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

using test_support::RibbonForm;
using ::testing::Property;
using ::testing::Throws;

// Matches a callable, not a value: the matcher runs it and passes only if it throws an Error with
// this number. Throwing nothing, or another type, is a mismatch.
auto RaisesNumber(int32_t number) { return Throws<Error>(Property(&Error::Number, number)); }

// ---- Capacities: the entry past the last slot is refused whole ------------------------

struct CapacityCase {
  const char* name;
  // The number of entries that fit, so the last slot has index capacity - 1, for instance 30 for
  // 31 tabs.
  int capacity;
  // Adds one entry whose ID is `id`.
  std::function<void(ZelRibbon&, const std::string& id)> add;
  std::function<int(const RibbonTables&)> count;
  // Gives the whole ID column, unused slots included, so a write outside the counted entries would
  // show too.
  std::function<std::vector<std::string>(const RibbonTables&)> ids;
};

void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }

// The columns have different array sizes; copying them into a vector lets one function type serve
// all the tables.
template <size_t N>
std::vector<std::string> AllOf(const std::array<std::string, N>& column) {
  return {column.begin(), column.end()};
}

// The capacities are written out as numbers, so resizing a table makes its case fail until the
// number here is changed too. Icon 7 lies within the fixture's list of 11, which leaves a full
// table as the only reason for AddButton to raise.
const CapacityCase kCapacityCases[] = {
    {"Tabs", 31, [](ZelRibbon& r, const std::string& id) { r.AddTab(id, "tab " + id); },
     [](const RibbonTables& t) { return t.TabCount; },
     [](const RibbonTables& t) { return AllOf(t.TabID); }},
    {"Categories", 31,
     [](ZelRibbon& r, const std::string& id) { r.AddCat(id, "1", "cat " + id, true); },
     [](const RibbonTables& t) { return t.CatCount; },
     [](const RibbonTables& t) { return AllOf(t.CatID); }},
    {"Buttons", 91,
     [](ZelRibbon& r, const std::string& id) { r.AddButton(id, "1", "but " + id, 7, true); },
     [](const RibbonTables& t) { return t.ButCount; },
     [](const RibbonTables& t) { return AllOf(t.ButID); }},
};

class CapacityTest : public ::testing::TestWithParam<CapacityCase> {
 protected:
  RibbonForm form_;
};

TEST_P(CapacityTest, FillsEverySlotThenRefusesTheNextEntryWithError9) {
  const CapacityCase& c = GetParam();
  ZelRibbon& r = form_.ribbon;
  // The IDs are the slot numbers, "0" up to "30" for tabs and "90" for buttons, so a misplaced
  // entry can be recognised by its ID.
  for (int i = 0; i < c.capacity; ++i) c.add(r, std::to_string(i));
  ASSERT_EQ(c.count(r.Tables()), c.capacity);
  // A copy rather than a reference, since it has to keep the state from before the refused calls.
  const std::vector<std::string> before = c.ids(r.Tables());

  EXPECT_THAT([&] { c.add(r, "refused"); }, RaisesNumber(ui::kErrSubscriptOutOfRange));
  // A second refusal must not creep the count upwards either.
  EXPECT_THAT([&] { c.add(r, "refused again"); }, RaisesNumber(ui::kErrSubscriptOutOfRange));

  EXPECT_EQ(c.count(r.Tables()), c.capacity);
  EXPECT_EQ(c.ids(r.Tables()), before);
  // The last element of the array holds the last ID added, which shows that the capacity is the
  // full length of the column and no slot was left over.
  EXPECT_EQ(before.back(), std::to_string(c.capacity - 1));
}

INSTANTIATE_TEST_SUITE_P(Tables, CapacityTest, ::testing::ValuesIn(kCapacityCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TabCapacityTest, RefusedTabDoesNotBecomeTheSelectedTab) {
  RibbonForm form;
  // Tabs with an empty ID fill the table without becoming selected. CurrentTab is therefore still
  // empty, and "late" would be the first tab able to take it if the refused call got that far.
  for (int i = 0; i < kMaxTabs; ++i) form.ribbon.AddTab("", "unnamed");
  EXPECT_THAT([&] { form.ribbon.AddTab("late", "Late"); },
              RaisesNumber(ui::kErrSubscriptOutOfRange));
  EXPECT_EQ(form.ribbon.CurrentTab(), "");
}

// ---- Line-break clean-up --------------------------------------------------------------

struct LineBreakCase {
  const char* text;
  const char* cleaned;
};

// Only CR directly followed by LF is a pair. In "A\r\r\nB" the first CR is followed by another CR
// and stays, while the second joins the LF, giving "A\r B"; in "A\r\n\nB" the pair becomes a blank
// and the second LF stays. The last literal is split because a hex escape takes in every hex digit
// that follows, so "\xB1" and "a" written together would be read as one escape.
const LineBreakCase kLineBreakCases[] = {
    {"A\r\nB", "A B"},
    {"A\nB", "A\nB"},
    {"A\rB", "A\rB"},
    {"A\n\rB", "A\n\rB"},
    {"A\r\r\nB", "A\r B"},
    {"A\r\n\nB", "A \nB"},
    {"\r\nA\r\n", " A "},
    {"\r\n\r\n", "  "},
    {"A\r", "A\r"},
    {"\n", "\n"},
    {"Contrase\xC3\xB1"
     "a\r\nX",
     "Contrase\xC3\xB1"
     "a X"},
};

TEST(CleanLineBreaksTest, ReplacesEachCrLfPairWithOneBlankAndKeepsLoneBreaks) {
  for (const LineBreakCase& c : kLineBreakCases) {
    // PrintToString writes the control characters as escapes, so the trace shows which breaks the
    // failing text has.
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(CleanLineBreaks(c.text), c.cleaned);
  }
  EXPECT_EQ(CleanLineBreaks(""), "");
}

// Which stored texts are cleaned: captions of tabs and categories and every tooltip, but
// neither IDs nor button captions (a button caption's CR LF draws a second line).
struct StoredTextCase {
  const char* name;
  bool cleaned;
  // Stores `text` in one field of a new entry and reads that field back.
  std::function<std::string(ZelRibbon&, const std::string& text)> store;
};

void PrintTo(const StoredTextCase& c, std::ostream* os) { *os << c.name; }

// Each function adds one entry and reads the slot at count - 1, the one just filled, so it works
// however many entries the form already holds.
const StoredTextCase kStoredTextCases[] = {
    {"TabCaption", true,
     [](ZelRibbon& r, const std::string& s) {
       r.AddTab("t", s);
       return r.Tables().TabCaption[r.Tables().TabCount - 1];
     }},
    {"TabID", false,
     [](ZelRibbon& r, const std::string& s) {
       r.AddTab(s, "caption");
       return r.Tables().TabID[r.Tables().TabCount - 1];
     }},
    {"CatCaption", true,
     [](ZelRibbon& r, const std::string& s) {
       r.AddCat("c", "t", s, false);
       return r.Tables().CatCaption[r.Tables().CatCount - 1];
     }},
    {"CatTab", false,
     [](ZelRibbon& r, const std::string& s) {
       // A category's tab reference is kept as given, just like TabID, so the two stay equal even
       // when the ID contains a line break.
       r.AddCat("c", s, "caption", false);
       return r.Tables().CatTab[r.Tables().CatCount - 1];
     }},
    {"ButCaption", false,
     [](ZelRibbon& r, const std::string& s) {
       r.AddButton("b", "c", s, 1);
       return r.Tables().ButCaption[r.Tables().ButCount - 1];
     }},
    {"ButToolTipTakenFromCaption", true,
     [](ZelRibbon& r, const std::string& s) {
       // No tooltip is passed, so the caption is used for it. The clean-up applies to that copy
       // only, as the ButCaption case shows.
       r.AddButton("b", "c", s, 1);
       return r.Tables().ButToolTip[r.Tables().ButCount - 1];
     }},
    {"ButToolTipGiven", true,
     [](ZelRibbon& r, const std::string& s) {
       r.AddButton("b", "c", "caption", 1, false, s);
       return r.Tables().ButToolTip[r.Tables().ButCount - 1];
     }},
    {"ButSubCat", false,
     [](ZelRibbon& r, const std::string& s) {
       r.AddButton("b", s, "caption", 1);
       return r.Tables().ButSubCat[r.Tables().ButCount - 1];
     }},
};

class StoredTextTest : public ::testing::TestWithParam<StoredTextCase> {
 protected:
  RibbonForm form_;
};

TEST_P(StoredTextTest, CleansOnlyCaptionsAndTooltips) {
  for (const LineBreakCase& c : kLineBreakCases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    // Every pass adds an entry to the same form. The 11 texts fit the smallest table, which has 31
    // slots; a longer list of texts would at some point be refused with error 9.
    EXPECT_EQ(GetParam().store(form_.ribbon, c.text), GetParam().cleaned ? c.cleaned : c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, StoredTextTest, ::testing::ValuesIn(kStoredTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonTextTest, TwoLineButtonCaptionKeepsItsBreakWhileItsTooltipIsJoined) {
  RibbonForm form;
  form.ribbon.AddButton("b", "c", "Nuevo\r\nCliente", 2);
  EXPECT_EQ(form.ribbon.Tables().ButCaption[0], "Nuevo\r\nCliente");
  EXPECT_EQ(form.ribbon.Tables().ButToolTip[0], "Nuevo Cliente");
}

// ---- The selected tab -------------------------------------------------------------------

TEST(CurrentTabTest, FirstTabWithAnIdBecomesSelectedAndLaterTabsDoNotReplaceIt) {
  RibbonForm form;
  ZelRibbon& r = form.ribbon;
  EXPECT_EQ(r.CurrentTab(), "");
  // A tab without an ID takes a slot and is counted, but it leaves the selection open for the
  // first tab that has one.
  r.AddTab("", "No ID");
  EXPECT_EQ(r.CurrentTab(), "");
  r.AddTab("second", "Second");
  EXPECT_EQ(r.CurrentTab(), "second");
  r.AddTab("third", "Third");
  EXPECT_EQ(r.CurrentTab(), "second");
  EXPECT_EQ(r.Tables().TabCount, 3);
}

// ---- Icons --------------------------------------------------------------------------

struct MissingIconCase {
  const char* name;
  bool with_image_list;
  int16_t icon;
  // The error number expected from AddButton.
  int32_t error;
};

void PrintTo(const MissingIconCase& c, std::ostream* os) { *os << c.name; }

// The fixture's list has items 1 to 11, so 0 and 12 are the nearest numbers outside it. The case
// without a list uses icon 7, which would otherwise be valid, so only the missing list can cause
// its error.
const MissingIconCase kMissingIconCases[] = {
    {"NoImageList", false, 7, ui::kErrObjectNotSet},
    {"IconZero", true, 0, ui::kErrSubscriptOutOfRange},
    {"IconPastTheList", true, 12, ui::kErrSubscriptOutOfRange},
    {"NegativeIcon", true, -1, ui::kErrSubscriptOutOfRange},
};

class MissingIconTest : public ::testing::TestWithParam<MissingIconCase> {
 protected:
  RibbonForm form_;
};

// The entry is counted and keeps its texts, so the next button goes to the next slot.
TEST_P(MissingIconTest, RaisesButKeepsTheEntryWithoutPictureOrDropDownMark) {
  const MissingIconCase& c = GetParam();
  ZelRibbon& r = form_.ribbon;
  if (!c.with_image_list) r.SetImageList(nullptr);
  // The ID, the category and both texts are stored before the icon lookup fails. The picture and
  // the drop-down mark would come after it, so the mark stays false although true is passed here.
  EXPECT_THAT([&] { r.AddButton("b0", "cat", "Two\r\nLines", c.icon, true); },
              RaisesNumber(c.error));

  // A reference to the ribbon's own tables, so the checks after the second AddButton see the new
  // entry without fetching them again.
  const RibbonTables& t = r.Tables();
  ASSERT_EQ(t.ButCount, 1);
  EXPECT_EQ(t.ButID[0], "b0");
  EXPECT_EQ(t.ButSubCat[0], "cat");
  EXPECT_EQ(t.ButCaption[0], "Two\r\nLines");
  EXPECT_EQ(t.ButToolTip[0], "Two Lines");
  EXPECT_EQ(t.ButPicture[0], nullptr);
  EXPECT_FALSE(t.ButMore[0]);

  // For the case that removed the list; in the others it sets the same list again.
  r.SetImageList(form_.icons.get());
  r.AddButton("b1", "cat", "Next", 7, true);
  EXPECT_EQ(t.ButCount, 2);
  EXPECT_EQ(t.ButID[1], "b1");
  // Compares pointers: the button shares the list's picture and does not get a copy.
  EXPECT_EQ(t.ButPicture[1], form_.icons->Item(7));
  EXPECT_TRUE(t.ButMore[1]);
}

INSTANTIATE_TEST_SUITE_P(Icons, MissingIconTest, ::testing::ValuesIn(kMissingIconCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The picture is taken when the button is added, not looked up again later.
TEST(IconTest, IconStaysWhenTheImageListIsReplacedOrChanged) {
  RibbonForm form;
  ZelRibbon& r = form.ribbon;
  r.AddButton("b", "c", "B", 2);
  const ui::PicturePtr taken = form.icons->Item(2);
  // Item 2 of this list is 16 pixels wide, so a button that looked its icon up again would show a
  // different picture.
  auto other = test_support::IconList({{16, 16}, {16, 16}});
  r.SetImageList(other.get());
  // The ribbon has already been given the other list, so it no longer refers to the one destroyed
  // here.
  form.icons.reset();
  EXPECT_EQ(r.Tables().ButPicture[0], taken);
  // Reads the picture itself after its list is gone, which shows that the button's own pointer
  // keeps it alive.
  EXPECT_EQ(r.Tables().ButPicture[0]->Width(), 48);
}

}  // namespace
}  // namespace zel
