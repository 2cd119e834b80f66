/*
 * Applies themes to a test control and checks the colours, pictures and sizes ApplyTheme leaves
 * there. One table lists the 26 templates in load order, and the tests hold the control, the
 * recorded loads and the point of a failure against it. The fixture first gives the templates a
 * known size, so a size left alone can be told from one that was set. Loads are watched or broken
 * by a loader built around a lambda. The last fixture adds denser drawings, whose failures go to
 * an error sink instead of ending the call.
 */
#include "skins/theme.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skins/catalogue.h"
#include "skins/resources.h"
#include "tests/skins/support/scoped_tmpdir.h"
#include "tests/skins/support/skin_control.h"
#include "tests/skins/support/test_resources.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::skins {
namespace {

using testing::ScopedTmpDir;
using testing::SkinControl;

// Which picture dresses which family, and the size in twips a non-stretched template takes.
struct Dressing {
  std::string_view family;
  int16_t id;
  // True when ApplyTheme must leave the template's size alone; width and height then stay 0 and
  // are not compared.
  bool stretched;
  float width = 0;
  float height = 0;
};

// The order of the rows is part of the test: the pictures must load in this order, and FailingAt
// counts positions in it. Index 12, for example, is Tab_left with id 127, so moving a row changes
// which picture fails.
const std::vector<Dressing> kDressings = {
    {"Barra2", 101, true},
    {"BarraLeft", 102, false, 105, 2130},
    {"BarraRight", 103, false, 105, 2130},
    {"Cat_Dlg", 118, false, 225, 210},
    {"Cat_Dlg_on", 119, false, 225, 210},
    {"Cat_Dlg_over", 120, false, 225, 210},
    {"Cat_Left_off", 121, false, 60, 1335},
    {"Cat_Center_off", 122, true},
    {"Cat_Right_off", 123, false, 75, 1335},
    {"Cat_Left_on", 124, false, 60, 1335},
    {"Cat_Center_on", 125, true},
    {"Cat_Right_on", 126, false, 75, 1335},
    {"Tab_left", 127, false, 150, 360},
    {"Tab_center", 128, true},
    {"Tab_right", 129, false, 150, 360},
    {"Tab_left_over", 130, false, 150, 360},
    {"Tab_center_over", 131, true},
    {"Tab_right_over", 132, false, 150, 360},
    {"Glip_off", 133, false, 75, 60},
    {"Glip_on", 134, false, 75, 60},
    {"Button_left_over", 135, false, 45, 990},
    {"Button_center_over", 136, true},
    {"Button_right_over", 137, false, 45, 990},
    {"Button_left", 138, false, 45, 990},
    {"Button_center", 139, true},
    {"Button_right", 140, false, 45, 990},
};

// Differs from every width and height in the table, so a template still at 999 was not resized.
constexpr float kEarlierSize = 999;

class ThemeTest : public ::testing::Test {
 protected:
  ThemeTest() {
    for (const Dressing& d : kDressings) {
      control_.Image(d.family).SetWidth(kEarlierSize);
      control_.Image(d.family).SetHeight(kEarlierSize);
    }
  }

  ScopedTmpDir tmp_;
  SkinControl control_;
  TabColors tab_colors_;
  ResourcePictureLoader loader_;
};

struct ThemeCase {
  int16_t theme;
  std::string_view type;
  // Filled by position in the list of cases, so reordering the members of ThemeColors would shift
  // the expected values without a compile error.
  ThemeColors colors;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ThemeCase; otherwise a failure prints the parameter's raw bytes.
void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.type; }

class ThemeByThemeTest : public ThemeTest, public ::testing::WithParamInterface<ThemeCase> {};

// The colours land in three places: two captions, the tab colours and the control itself. Black
// tells the fields apart best, since blue and silver repeat one value in several of them.
TEST_P(ThemeByThemeTest, SetsTheSixColours) {
  const ThemeColors& want = GetParam().colors;
  ApplyTheme(control_, tab_colors_, GetParam().theme, loader_);
  EXPECT_EQ(control_.Label("Cat_Caption").ForeColor(), want.cat_caption);
  EXPECT_EQ(tab_colors_.tab_text, want.tab_text);
  EXPECT_EQ(tab_colors_.active_tab_text, want.active_tab_text);
  EXPECT_EQ(control_.Label("Button_Caption").ForeColor(), want.button_caption);
  EXPECT_EQ(control_.BackColor(), want.back_color);
  EXPECT_EQ(control_.ForeColor(), want.fore_color);
}

TEST_P(ThemeByThemeTest, DressesEachTemplateWithItsPicture) {
  ApplyTheme(control_, tab_colors_, GetParam().theme, loader_);
  for (const Dressing& d : kDressings) {
    SCOPED_TRACE(std::string(d.family));
    const ui::ImageElement& image = control_.Image(d.family);
    ASSERT_NE(image.Picture(), nullptr);
    ui::PicturePtr expected = ui::DecodeGif(FindSkinResource(GetParam().type, d.id));
    EXPECT_EQ(image.Picture()->Width(), expected->Width());
    EXPECT_EQ(image.Picture()->Pixels(), expected->Pixels());
    // Barra2 is stretched and must still be 999 wide and high, while BarraLeft must have gone from
    // 999 to 105 by 2130.
    EXPECT_EQ(image.Width(), d.stretched ? kEarlierSize : d.width);
    EXPECT_EQ(image.Height(), d.stretched ? kEarlierSize : d.height);
  }
  EXPECT_TRUE(tmp_.LrpFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Themes, ThemeByThemeTest,
    ::testing::Values(
        ThemeCase{kThemeBlack, "BLACK", {16777215, 16777215, 0, 0x80000008u, 4605510, 16777215}},
        ThemeCase{kThemeBlue, "BLUE", {12085822, 9126421, 9126421, 9126421, 14332046, 9126421}},
        ThemeCase{kThemeSilver, "SILVER", {6971996, 6971996, 6971996, 6971996, 14537936, 6971996}}),
    [](const auto& info) { return std::string(info.param.type); });

TEST_F(ThemeTest, LoadsTheTargetsOnceEachInCatalogueOrder) {
  std::vector<std::pair<std::string, int>> loads;
  ResourcePictureLoader recording(nullptr, [&](std::string_view type, int id) {
    loads.emplace_back(type, id);
    return FindSkinResource(type, id);
  });
  ApplyTheme(control_, tab_colors_, kThemeSilver, recording);
  std::vector<std::pair<std::string, int>> expected;
  for (const Dressing& d : kDressings) expected.emplace_back("SILVER", d.id);
  EXPECT_EQ(loads, expected);
}

TEST_F(ThemeTest, SameThemeTwiceReloadsAndEndsTheSame) {
  ApplyTheme(control_, tab_colors_, kThemeBlue, loader_);
  std::vector<ui::PicturePtr> first;
  for (const Dressing& d : kDressings) first.push_back(control_.Image(d.family).Picture());
  TabColors first_tabs = tab_colors_;

  ApplyTheme(control_, tab_colors_, kThemeBlue, loader_);
  for (size_t i = 0; i < kDressings.size(); ++i) {
    const ui::ImageElement& image = control_.Image(kDressings[i].family);
    // Read again, but the same bytes give the picture already decoded.
    EXPECT_EQ(image.Picture(), first[i]) << kDressings[i].family << " decoded again";
    EXPECT_EQ(image.Picture()->Pixels(), first[i]->Pixels());
    EXPECT_EQ(image.Width(), kDressings[i].stretched ? kEarlierSize : kDressings[i].width);
  }
  EXPECT_EQ(tab_colors_.tab_text, first_tabs.tab_text);
  EXPECT_EQ(tab_colors_.active_tab_text, first_tabs.active_tab_text);
  EXPECT_EQ(control_.BackColor(), 14332046u);
}

// The position, in load order, of the picture that fails.
struct FailingAt {
  size_t index;
};

// Serves the failure messages and, through PrintToString, the test names: FailingAt{12} becomes
// Tab_left.
void PrintTo(const FailingAt& c, std::ostream* os) { *os << kDressings[c.index].family; }

class FailingPictureTest : public ThemeTest, public ::testing::WithParamInterface<FailingAt> {};

// A failed load leaves at once: earlier templates have the new theme, later ones their old
// pictures, and the colours are already set.
TEST_P(FailingPictureTest, StopsAtTheFailingPicture) {
  const size_t failing = GetParam().index;
  // Silver goes on first so that every template has a picture to keep when the blue theme breaks
  // off; without it the untouched ones would just hold null.
  ApplyTheme(control_, tab_colors_, kThemeSilver, loader_);
  std::vector<ui::PicturePtr> old;
  for (const Dressing& d : kDressings) old.push_back(control_.Image(d.family).Picture());

  size_t loads = 0;
  ResourcePictureLoader breaking(nullptr, [&](std::string_view type, int id) {
    // The post-increment counts the failing request too: with failing at 12, requests 0 to 11
    // pass, the thirteenth raises and loads ends at 13. The test table has no id -1, so the return
    // below is not reached for that request.
    if (loads++ == failing) testing::TestResources()(type, -1);  // raises "not found"
    return FindSkinResource(type, id);
  });
  try {
    ApplyTheme(control_, tab_colors_, kThemeBlue, breaking);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), ui::kErrResourceNotFound);
    EXPECT_EQ(error.Source(), "zel_skins_tests.cLoadResPicture");
  }
  EXPECT_EQ(loads, failing + 1);
  for (size_t i = 0; i < kDressings.size(); ++i) {
    SCOPED_TRACE(std::string(kDressings[i].family));
    const ui::PicturePtr& now = control_.Image(kDressings[i].family).Picture();
    // New pictures are compared by pixels with a fresh decoding, old ones by pointer, which shows
    // that they were not replaced.
    if (i < failing) {
      EXPECT_EQ(now->Pixels(), ui::DecodeGif(FindSkinResource("BLUE", kDressings[i].id))->Pixels());
    } else {
      EXPECT_EQ(now, old[i]);
    }
  }
  // This must hold even when the very first picture fails, so the colours have to be set before
  // any load.
  EXPECT_EQ(tab_colors_.tab_text, 9126421u);
  EXPECT_EQ(control_.BackColor(), 14332046u);
  EXPECT_TRUE(tmp_.LrpFiles().empty());
}

// The first, a middle and the last position: Barra2, Tab_left and Button_right.
INSTANTIATE_TEST_SUITE_P(AtPicture, FailingPictureTest,
                         ::testing::Values(FailingAt{0}, FailingAt{12}, FailingAt{25}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(ThemeTest, NoThemeChangesNothing) {
  ui::Color back = control_.BackColor();
  for (int16_t theme : {int16_t{3}, int16_t{-1}}) {
    try {
      ApplyTheme(control_, tab_colors_, theme, loader_);
      FAIL() << "no error for " << theme;
    } catch (const Error& error) {
      EXPECT_EQ(error.Number(), ui::kErrSubscriptOutOfRange);
    }
  }
  // The number must be refused before anything is written: the tab colour is still 0 and the
  // picture still null, as the fixture left them.
  EXPECT_EQ(control_.BackColor(), back);
  EXPECT_EQ(tab_colors_.tab_text, 0u);
  EXPECT_EQ(control_.Image("Tab_left").Picture(), nullptr);
}

TEST_F(ThemeTest, MissingFamilyIsAnErrorNotACrash) {
  ui::UserControl bare;
  EXPECT_THROW(
      {
        try {
          ApplyTheme(bare, tab_colors_, kThemeBlack, loader_);
        } catch (const Error& error) {
          EXPECT_EQ(error.Number(), ui::kErrObjectNotSet);
          // Rethrown so that EXPECT_THROW still sees the error; swallowing it here would make that
          // check fail.
          throw;
        }
      },
      Error);
}

}  // namespace
}  // namespace zel::skins

namespace zel::skins {
namespace {

TEST_F(ThemeTest, FamilyOfTheWrongKindIsAnErrorNotACrash) {
  ui::UserControl wrong;
  // Takes the name that ApplyTheme uses for a label, so the family is there but of the wrong kind.
  // Declared after `wrong`, so it is destroyed before the control whose surface it was given.
  ui::ElementFamily<ui::ImageElement> captions(wrong.GetSurface(), "Cat_Caption");
  try {
    ApplyTheme(wrong, tab_colors_, kThemeBlack, loader_);
    FAIL() << "a caption family of images was dressed";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), ui::kErrTypeMismatch);
  }
}

}  // namespace
}  // namespace zel::skins

namespace zel::skins {
namespace {

// The denser drawings a theme adds at scales other than 1, after its 26 pictures.
class DenseThemeTest : public ThemeTest {
 protected:
  // Every picture has a 2x drawing; `bytes` gives it, and every request is recorded.
  ResourcePictureLoader Loader(double scale,
                               std::function<std::span<const uint8_t>(int id)> bytes) {
    // The first function lists the densities on offer, the second gives the bytes for the one
    // chosen. Both capture the fixture by pointer, so a loader must not be used after it is gone,
    // while `bytes` is copied.
    DenseSkinSource dense{[this](std::string_view, int id) {
                            asked_.push_back(id);
                            return std::vector<double>{1.5, 2};
                          },
                          [this, bytes](std::string_view, int id, double density) {
                            loaded_.emplace_back(id, density);
                            return bytes(id);
                          }};
    ResourcePictureLoader loader(
        nullptr,
        [this](std::string_view type, int id) {
          // Plain pictures go into the same list with density 1, so the tests can see the order of
          // both kinds.
          loaded_.emplace_back(id, 1);
          return FindSkinResource(type, id);
        },
        std::move(dense));
    loader.SetScale(scale);
    return loader;
  }

  std::vector<int> asked_;
  std::vector<std::pair<int, double>> loaded_;
};

TEST_F(DenseThemeTest, AtScaleOneLoadsTheTwentySixPicturesAndNothingElse) {
  ApplyTheme(control_, tab_colors_, kThemeBlue,
             Loader(1, [](int) -> std::span<const uint8_t> { throw std::logic_error("asked"); }));
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(loaded_.size(), kDressings.size());
  EXPECT_TRUE(control_.Image("Tab_left").Picture()->Variants().empty());
}

TEST_F(DenseThemeTest, ElsewhereLoadsTheFittingDrawingOfEachAfterTheTwentySix) {
  // The 1x bytes serve as the 2x drawing here, so this test covers which drawing is loaded and
  // when, not its size.
  ApplyTheme(control_, tab_colors_, kThemeBlue,
             Loader(1.75, [](int id) { return FindSkinResource("BLUE", id); }));
  // Fatal, because the loop reads two entries for each row: entry 12 must be (127, 1) and entry 38
  // (127, 2).
  ASSERT_EQ(loaded_.size(), 2 * kDressings.size());
  for (size_t i = 0; i < kDressings.size(); ++i) {
    EXPECT_EQ(loaded_[i], std::make_pair(static_cast<int>(kDressings[i].id), 1.0));
    EXPECT_EQ(loaded_[kDressings.size() + i],
              std::make_pair(static_cast<int>(kDressings[i].id), 2.0));
  }
  const ui::PicturePtr tab = control_.Image("Tab_left").Picture();
  ASSERT_EQ(tab->Variants().size(), 1u);
  // Of the offered 1.5 and 2, the smaller falls short of the scale 1.75, so 2 is taken.
  EXPECT_EQ(tab->Variants()[0].density, 2);
  // The layout reads the same 1x sizes as before.
  EXPECT_EQ(control_.Image("Tab_left").Width(), 150);
  EXPECT_EQ(tab->Pixels(), ui::DecodeGif(FindSkinResource("BLUE", 127))->Pixels());
}

TEST_F(DenseThemeTest, TheEmbeddedDrawingsLoadWithoutAFailure) {
  std::vector<std::string> reported;
  control_.GetSurface().SetErrorSink(
      [&](const std::exception& e) { reported.push_back(e.what()); });
  ResourcePictureLoader loader;
  loader.SetScale(2);
  ApplyTheme(control_, tab_colors_, kThemeSilver, loader);
  // The message is streamed only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(reported.empty()) << reported.front();
  for (const Dressing& d : kDressings) {
    SCOPED_TRACE(d.family);
    const ui::PicturePtr p = control_.Image(d.family).Picture();
    ASSERT_EQ(p->Variants().size(), 1u);
    EXPECT_EQ(p->Variants()[0].density, 2);
    EXPECT_EQ(p->Variants()[0].pixels->Width(), 2 * p->Width());
    EXPECT_EQ(p->Variants()[0].pixels->Height(), 2 * p->Height());
  }
}

TEST_F(DenseThemeTest, AFailedDrawingGoesToTheErrorSinkAndTheOneXStandsIn) {
  std::vector<int32_t> reported;
  control_.GetSurface().SetErrorSink([&](const std::exception& e) {
    if (const auto* error = dynamic_cast<const Error*>(&e)) reported.push_back(error->Number());
  });
  ApplyTheme(control_, tab_colors_, kThemeBlue, Loader(2, [](int id) -> std::span<const uint8_t> {
               if (id == 127) throw Error(ui::kErrResourceNotFound, "test", "gone");
               return FindSkinResource("BLUE", id);
             }));
  EXPECT_EQ(reported, std::vector<int32_t>{ui::kErrResourceNotFound});
  const ui::PicturePtr tab = control_.Image("Tab_left").Picture();
  ASSERT_EQ(tab->Variants().size(), 1u);
  // The drawing of id 127 failed, yet the variant is twice as wide as the 1x picture, so the 1x
  // was enlarged to take its place.
  EXPECT_EQ(tab->Variants()[0].pixels->Width(), 2 * tab->Width());
  // Tab_right loads after Tab_left, so a failed drawing, unlike a failed 1x picture, does not end
  // the run.
  EXPECT_EQ(control_.Image("Tab_right").Picture()->Variants().size(), 1u);
}

}  // namespace
}  // namespace zel::skins
