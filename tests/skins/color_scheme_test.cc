// The dark scheme's side of the skins: its pieces load after the 26 light ones and only when
// dark is asked for, they are all embedded at every density, and the system colours resolve
// to their dark values in it alone.
#include "skins/color_scheme.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "skins/resources.h"
#include "skins/theme.h"
#include "tests/skins/support/scoped_tmpdir.h"
#include "tests/skins/support/skin_control.h"

namespace zel::skins {
namespace {

using Load = std::pair<std::string, int>;  // resource type, ID

// Logs what a theme change asks for: loaded_ takes the 1x lookups and dense_ the lookups at a
// density, both in call order.
class SchemeLoadTest : public ::testing::Test {
 protected:
  // The lookups still go to the embedded pieces, so real pictures get decoded. Asking which
  // densities exist is passed through without being logged. The callbacks hold `this`, so a loader
  // must not outlive the fixture.
  ResourcePictureLoader Loader(double scale) {
    DenseSkinSource dense{
        [](std::string_view type, int id) { return DenseSkinDensities(type, id); },
        [this](std::string_view type, int id, double density) {
          dense_.emplace_back(std::string(type), id);
          return FindSkinResource(type, id, density);
        }};
    ResourcePictureLoader loader(
        nullptr,
        [this](std::string_view type, int id) {
          loaded_.emplace_back(std::string(type), id);
          return FindSkinResource(type, id);
        },
        std::move(dense));
    loader.SetScale(scale);
    return loader;
  }

  // One load per target in the order of kSkinTargets; comparing against it checks order and
  // repeats as well as presence.
  static std::vector<Load> Targets(const std::string& type) {
    std::vector<Load> loads;
    for (const SkinTarget& target : kSkinTargets) loads.emplace_back(type, target.id);
    return loads;
  }

  testing::ScopedTmpDir tmp_;
  testing::SkinControl control_;
  TabColors tab_colors_;
  std::vector<Load> loaded_, dense_;
};

TEST_F(SchemeLoadTest, LightLoadsNoDarkPiece) {
  ApplyTheme(control_, tab_colors_, kThemeSilver, Loader(2), ColorScheme::kLight);
  EXPECT_EQ(loaded_, Targets("SILVER"));
  EXPECT_EQ(dense_, Targets("SILVER"));
}

TEST_F(SchemeLoadTest, DarkLoadsItsPiecesAfterTheTwentySixAndTheirDenseDrawingsLast) {
  ApplyTheme(control_, tab_colors_, kThemeSilver, Loader(2), ColorScheme::kDark);
  std::vector<Load> expected = Targets("SILVER");
  for (const Load& load : Targets("SILVER_DARK")) expected.push_back(load);
  EXPECT_EQ(loaded_, expected);
  // No SILVER entry is expected: in the dark scheme the light pieces are loaded at 1x, but their
  // dense drawings are not looked up.
  EXPECT_EQ(dense_, Targets("SILVER_DARK"));
  // What the templates show is the dark drawing.
  EXPECT_EQ(control_.Image("Barra2").Picture()->Pixels(),
            ui::DecodeGif(FindSkinResource("SILVER_DARK", 101))->Pixels());
}

TEST_F(SchemeLoadTest, RedressPutsBackWhatWasKeptWithoutALoad) {
  ApplyTheme(control_, tab_colors_, kThemeBlack, Loader(1), ColorScheme::kLight);
  const TemplatePictures light = PicturesOf(control_);
  const TabColors light_tabs = tab_colors_;
  ApplyTheme(control_, tab_colors_, kThemeBlack, Loader(1), ColorScheme::kDark);
  // Without this difference the colour checks after Redress would pass even if it put nothing
  // back.
  EXPECT_NE(tab_colors_.active_tab_text, light_tabs.active_tab_text);
  // Drops the loads of the two ApplyTheme calls, so whatever the log holds afterwards comes from
  // Redress.
  loaded_.clear();
  Redress(control_, tab_colors_, kThemeBlack, ColorScheme::kLight, light);
  EXPECT_TRUE(loaded_.empty());
  EXPECT_EQ(PicturesOf(control_), light);
  EXPECT_EQ(tab_colors_.tab_text, light_tabs.tab_text);
  EXPECT_EQ(tab_colors_.active_tab_text, light_tabs.active_tab_text);
  EXPECT_EQ(control_.Image("Button_left").GetTone(), StateTonesOf(kThemeBlack).hover);
}

TEST(DarkPieces, EveryTargetOfEveryThemeIsEmbeddedAtEveryDensity) {
  // Relies on the theme values being consecutive from kThemeBlack to kThemeSilver.
  for (int16_t theme = kThemeBlack; theme <= kThemeSilver; ++theme) {
    const std::string type = DarkTypeName(theme);
    for (const SkinTarget& target : kSkinTargets) {
      SCOPED_TRACE(type + " " + std::to_string(target.id));
      EXPECT_FALSE(FindSkinResource(type, target.id).empty());
      // The light BLUE set is the yardstick: a density added there must be added to each dark set
      // too.
      EXPECT_EQ(DenseSkinDensities(type, target.id), DenseSkinDensities("BLUE", target.id));
    }
  }
}

struct SystemColorCase {
  ui::Color color;
  ColorScheme scheme;
  ui::Color shown;
};

TEST(InScheme, ResolvesWindowTextAndBackgroundDarkInTheDarkSchemeOnly) {
  // In the light scheme the two system colours must come back as they went in, still unresolved.
  // The last two rows show that the dark scheme leaves other values alone, whether 0x80000012 or a
  // plain RGB colour.
  const std::vector<SystemColorCase> cases = {
      {ui::kSysWindowText, ColorScheme::kDark, ui::Rgb(0xF0, 0xF0, 0xF0)},
      {ui::kSysWindowBackground, ColorScheme::kDark, ui::Rgb(0x1F, 0x1F, 0x1F)},
      {ui::kSysWindowText, ColorScheme::kLight, ui::kSysWindowText},
      {ui::kSysWindowBackground, ColorScheme::kLight, ui::kSysWindowBackground},
      {0x80000012u, ColorScheme::kDark, 0x80000012u},
      {ui::Rgb(1, 2, 3), ColorScheme::kDark, ui::Rgb(1, 2, 3)},
  };
  for (const SystemColorCase& c : cases) {
    EXPECT_EQ(InScheme(c.color, c.scheme), c.shown) << std::hex << c.color;
  }
}

}  // namespace
}  // namespace zel::skins
