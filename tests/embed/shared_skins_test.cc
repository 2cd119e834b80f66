// Ribbons of one process share their skins: each reads its pictures back through its own
// temporary file, but equal bytes give the one picture already decoded, and a dense ribbon's
// combined drawings are shared too, whichever thread made the ribbon.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "ribbon/ribbon_control.h"
#include "skins/catalogue.h"
#include "ui/core/image_element.h"
#include "ui/core/user_control.h"
#include "zelribbon/embedded_ribbon.h"

namespace zel {
namespace {

std::vector<ui::PicturePtr> SkinPictures(const EmbeddedRibbon& embedded) {
  const ui::Surface& surface = ControlOf(embedded.Ribbon()).GetSurface();
  std::vector<ui::PicturePtr> pictures;
  for (const skins::SkinTarget& target : skins::kSkinTargets) {
    pictures.push_back(
        dynamic_cast<ui::ImageElement&>(surface.Family(target.family)->At(0)).Picture());
  }
  return pictures;
}

std::unique_ptr<EmbeddedRibbon> ThemedRibbon(double scale) {
  auto embedded = std::make_unique<EmbeddedRibbon>(static_cast<int>(640 * scale), scale);
  embedded->Ribbon().SetTheme(kThemeBlue);
  return embedded;
}

class SharedSkinsTest : public ::testing::TestWithParam<double> {};

TEST_P(SharedSkinsTest, TwoRibbonsHoldTheSamePictures) {
  const std::unique_ptr<EmbeddedRibbon> first = ThemedRibbon(GetParam());
  const std::unique_ptr<EmbeddedRibbon> second = ThemedRibbon(GetParam());
  const std::vector<ui::PicturePtr> a = SkinPictures(*first);
  const std::vector<ui::PicturePtr> b = SkinPictures(*second);
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_NE(a[i], nullptr) << skins::kSkinTargets[i].family;
    EXPECT_EQ(a[i], b[i]) << skins::kSkinTargets[i].family;
  }
  // A dense ribbon's pictures carry their dense drawing; a 1x one's do not.
  EXPECT_EQ(a[0]->Variants().empty(), GetParam() == 1);
}

TEST_P(SharedSkinsTest, RibbonsMadeOnTwoThreadsShareTheirPictures) {
  std::unique_ptr<EmbeddedRibbon> made[2];
  std::thread one([&] { made[0] = ThemedRibbon(GetParam()); });
  std::thread two([&] { made[1] = ThemedRibbon(GetParam()); });
  one.join();
  two.join();
  EXPECT_EQ(SkinPictures(*made[0]), SkinPictures(*made[1]));
}

TEST_P(SharedSkinsTest, APictureDiesWithItsLastRibbon) {
  std::unique_ptr<EmbeddedRibbon> ribbon = ThemedRibbon(GetParam());
  const std::weak_ptr<const ui::Picture> held = SkinPictures(*ribbon)[0];
  ribbon.reset();
  EXPECT_TRUE(held.expired());
}

INSTANTIATE_TEST_SUITE_P(Scales, SharedSkinsTest, ::testing::Values(1.0, 4.0),
                         [](const auto& info) { return info.param == 1 ? "1x" : "4x"; });

}  // namespace
}  // namespace zel
