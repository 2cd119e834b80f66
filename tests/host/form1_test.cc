// The demo window after its load handler: what the ribbon holds, the window's own picture and
// colour, and a click on its one tab.
#include "host/form1.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/event_log.h"
#include "host/form_design.h"
#include "host/ribbon_dump.h"
#include "ui/backends/headless_window.h"
#include "ui/core/element_family.h"
#include "ui/core/label_element.h"

namespace zel::host {
namespace {

// Builds the demo form from its built-in design and checks it in two stages, as constructed and
// after Form_Load, which the tests call themselves. The fixture gives each test a form of its own,
// so every test but the first runs the load handler before it looks at tables or elements. Two
// tests then show the form in a headless window: one compares pixels across a Refresh, the other
// the dumped elements across a click. Form and element sizes are in twips, while the window's
// mouse calls take pixels of 15 twips.
class Form1Test : public ::testing::Test {
 protected:
  Form1 form_{BuiltInFormDesign()};
};

TEST_F(Form1Test, IsCreatedFromItsDesignWithTheRibbonRestoredButUnskinned) {
  EXPECT_EQ(form_.Caption(), "Form1");
  EXPECT_FLOAT_EQ(form_.ClientWidth(), 9525);
  EXPECT_FLOAT_EQ(form_.ClientHeight(), 3030);
  const ZelRibbon& r = form_.ZelRibbon1;
  EXPECT_FLOAT_EQ(r.Left(), 0);
  EXPECT_FLOAT_EQ(r.Top(), 0);
  EXPECT_FLOAT_EQ(r.Width(), 9525);
  EXPECT_FLOAT_EQ(r.Height(), 1740);
  EXPECT_EQ(r.Theme(), 0);
  EXPECT_EQ(r.BackColor(), 0x404040u);
  ASSERT_EQ(form_.Controls().size(), 1u);
  EXPECT_EQ(form_.Controls()[0], &ControlOf(form_.ZelRibbon1));

  // Items count from 1 and this array from 0, so item 7 is checked against sizes[6], which is 32.
  const int sizes[] = {32, 48, 48, 24, 24, 24, 32, 48, 48, 24, 24};
  ASSERT_EQ(form_.ImageList.Count(), 11);
  for (int item = 1; item <= 11; ++item) {
    EXPECT_EQ(form_.ImageList.Item(item)->Width(), sizes[item - 1]) << "icon " << item;
    EXPECT_EQ(form_.ImageList.Item(item)->Height(), sizes[item - 1]) << "icon " << item;
  }
}

TEST_F(Form1Test, LoadFillsTheRibbonAndTakesItsBackgroundAndColour) {
  form_.Form_Load();
  const ZelRibbon& r = form_.ZelRibbon1;
  const RibbonTables& t = r.Tables();
  EXPECT_EQ(t.TabCount, 1);
  EXPECT_EQ(t.CatCount, 3);
  EXPECT_EQ(t.ButCount, 2);
  EXPECT_EQ(r.CurrentTab(), "1");
  EXPECT_EQ(t.TabCaption[0], "EMPRESA");
  EXPECT_EQ(t.CatCaption[0], "  Usuario" + std::string(13, ' ') +
                                 "Contrase\xC3\xB1"
                                 "a" +
                                 std::string(4, ' ') + "Sucursal ");
  EXPECT_EQ(t.CatCaption[1], "USUARIO");
  EXPECT_EQ(t.CatTab[2], "2");

  EXPECT_EQ(r.BackColor(), 0x464646u);
  EXPECT_EQ(form_.BackColor(), 0x464646u);
  ASSERT_NE(form_.Picture(), nullptr);
  EXPECT_EQ(form_.Picture()->Width(), 499);
  EXPECT_EQ(form_.Picture()->Height(), 157);

  EXPECT_EQ(t.ButToolTip[0], "INGRESO");
  EXPECT_EQ(t.ButToolTip[1], "SALIDA");
  EXPECT_FALSE(t.ButMore[0]);
  EXPECT_FALSE(t.ButMore[1]);
  // Item 7 is a 32-pixel icon and item 6 a 24-pixel one, so the two buttons also cover two icon
  // sizes.
  EXPECT_EQ(t.ButPicture[0], form_.ImageList.Item(7));
  EXPECT_EQ(t.ButPicture[1], form_.ImageList.Item(6));
  EXPECT_EQ(r.ButtonCenter(), ui::Variant(false));
  EXPECT_FLOAT_EQ(r.Height(), 1740);
}

TEST_F(Form1Test, ShownButtonsCarryTheirCaptionsAsTooltips) {
  form_.Form_Load();
  const ui::FamilyBase& hits = *ControlOf(form_.ZelRibbon1).GetSurface().Family("ButMouse");
  std::vector<std::string> tips;
  for (int k : hits.LoadedIndexes()) {
    const auto& hit = static_cast<const ui::LabelElement&>(hits.At(k));
    // A loaded element may still be hidden, and a hidden one shows no tooltip to the user, so it
    // is left out.
    if (hit.Visible()) tips.push_back(hit.ToolTipText());
  }
  EXPECT_EQ(tips, (std::vector<std::string>{"INGRESO", "SALIDA"}));
}

// Each Refresh rebuilds from the tables, so nothing of the first build may linger.
TEST_F(Form1Test, SecondRefreshDrawsTheSamePicture) {
  form_.Form_Load();
  ui::HeadlessWindow window(form_);
  // A copy, not a reference: the frame is read again after the Refresh and must have the old
  // pixels to compare with.
  const std::vector<uint32_t> once = window.Frame().Pixels();
  form_.ZelRibbon1.Refresh();
  EXPECT_TRUE(window.Frame().Pixels() == once);
  // The two buttons use elements 1 and 2. Elements left over from the first build would push the
  // upper bound past 2.
  EXPECT_EQ(ControlOf(form_.ZelRibbon1).GetSurface().Family("ButMouse")->UBound(), 2);
}

// The window handles no event: clicking its tab raises TabClick and rebuilds the same panel.
TEST_F(Form1Test, ClickOnTheTabRaisesTabClickAndLeavesThePanelAsItWas) {
  form_.Form_Load();
  std::ostringstream events;
  LogEvents(form_.ZelRibbon1, events);
  ui::HeadlessWindow window(form_);
  auto elements = [&] { return DumpRibbon(form_.ZelRibbon1)["families"]; };
  const auto before = elements();

  const ui::Element& tab = *ControlOf(form_.ZelRibbon1).GetSurface().Find("TabMouse", 0);
  ASSERT_TRUE(tab.Visible());
  // The middle of the tab, left plus half the width, is in twips; dividing by 15 gives the pixel
  // to click.
  window.Click(static_cast<int>((tab.Left() + tab.Width() / 2) / 15),
               static_cast<int>((tab.Top() + tab.Height() / 2) / 15));
  EXPECT_EQ(events.str(), "TabClick\t1\tEMPRESA\n");

  // Over the bare background the hover look clears, so only the stacking may differ.
  window.MoveTo(600, 60);
  auto after = elements();
  // Takes the families by value, so erasing "z" changes a copy and leaves before and after whole
  // for a failure to print.
  auto strip_z = [](auto families) {
    for (auto& [name, members] : families.items()) {
      for (auto& m : members) m.erase("z");
    }
    return families;
  };
  EXPECT_EQ(strip_z(after), strip_z(before));
}

}  // namespace
}  // namespace zel::host
