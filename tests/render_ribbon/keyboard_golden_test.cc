// Keyboard access drawn over the ribbon: the KeyTip badges of the tabs and of a panel, and the
// focus ring on a button, at 1x and 2x. Regenerate with scripts/update-goldens, and look at both
// pictures.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/form1.h"
#include "host/ribbon_file.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"

namespace zel {
namespace {

// The largest difference in one colour channel that still passes.
constexpr int kTolerance = 6;

struct KeyedForm : ui::Form {
  explicit KeyedForm(const host::RibbonFile& described) {
    // The form is sized from the file first. The ribbon's height is read only after its properties
    // are initialised, and the file's items are applied once the icons are attached.
    SetClientSize(described.width, described.height);
    ribbon.UserControl_InitProperties();
    ControlOf(ribbon).SetSize(described.width, ribbon.Height());
    AddControl(&ControlOf(ribbon));
    host::FillDemoImageList(icons);
    ribbon.SetImageList(&icons);
    // Collects the reasons for refused items, so a failure prints them. EXPECT is used because
    // ASSERT returns from the function, which a constructor does not allow.
    std::ostringstream refused;
    EXPECT_EQ(host::ApplyRibbonFile(described, ribbon, refused), 0) << refused.str();
    // Read from the ribbon after the file is applied, so the form's background follows what the
    // file set.
    SetPicture(ribbon.LoadBackground());
    SetBackColor(ribbon.BackColor());
    ribbon.Refresh();
  }
  ZelRibbon ribbon;
  ui::ImageList icons;
};

struct KeyedGolden {
  // Serves as both the golden's file name and the test's name, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<ui::Key> keys;
  double scale = 1;
};
void PrintTo(const KeyedGolden& c, std::ostream* os) { *os << c.name; }

class KeyboardGolden : public testing::TestWithParam<KeyedGolden> {};

TEST_P(KeyboardGolden, MatchesTheCommittedImage) {
  const host::RibbonFile described =
      host::LoadRibbonFile(std::string(ZEL_SOURCE_DIR) + "/tests/golden/fixtures/rich_blue.json");
  auto form = std::make_unique<KeyedForm>(described);
  // Declared after the form it draws, so it is destroyed before it.
  ui::HeadlessWindow window(*form);
  window.SetScale(GetParam().scale);
  // Keys go in one by one before the frame is taken, each acting on the state the last one left:
  // F10 focuses a tab, Down then enters its panel, and Right moves on from there.
  for (ui::Key k : GetParam().keys) window.TypeKey(k);
  EXPECT_TRUE(test_support::GoldenComparator(kTolerance).Matches(window.Frame(), GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KeyboardGolden,
    testing::ValuesIn(std::vector<KeyedGolden>{
        {"keytips_tabs_rich_blue", {ui::Key::kAlt}},
        {"keytips_panel_rich_blue", {ui::Key::kAlt, ui::Key::kH}},
        {"focus_button_rich_blue", {ui::Key::kF10, ui::Key::kDown, ui::Key::kRight}},
        {"keytips_panel_rich_blue_2x", {ui::Key::kAlt, ui::Key::kH}, 2},
        {"focus_button_rich_blue_2x", {ui::Key::kF10, ui::Key::kDown, ui::Key::kRight}, 2},
    }),
    [](const testing::TestParamInfo<KeyedGolden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel
