// A mirrored surface: elements keep the places they were given and show, are hit and are
// repainted at the mirror of them; a mirrored picture is its pixels turned left for right.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/surface.h"
#include "ui/render/mirrored_pictures.h"

namespace zel::ui {
namespace {

TEST(MirroredSurface, HitsAndRepaintsTheMirroredPlace) {
  Surface surface;
  surface.SetSize(9000, 1740);
  ImageFamily pieces(surface, "Piece");
  pieces(0).SetLeft(150);
  pieces(0).SetWidth(450);
  pieces(0).SetHeight(300);
  surface.SetMirrored(true);
  EXPECT_TRUE(surface.NeedsFullRepaint());
  EXPECT_EQ(pieces(0).GetBounds().left, 150);
  EXPECT_EQ(pieces(0).DrawnBounds(), (Bounds{8400, 0, 450, 300}));
  struct Case {
    float x;
    Element* hit;
  };
  for (const Case& c : std::vector<Case>{{8400, &pieces(0)},
                                         {8849, &pieces(0)},
                                         {8850, nullptr},
                                         {8399, nullptr},
                                         {200, nullptr}}) {
    EXPECT_EQ(surface.HitTest(c.x, 10), c.hit) << c.x;
  }
  surface.ClearDirty();
  pieces(0).SetTop(15);
  for (const Bounds& area : surface.DirtyAreas()) EXPECT_EQ(area.left, 8400);
  EXPECT_FALSE(surface.DirtyAreas().empty());
  surface.SetMirrored(false);
  EXPECT_EQ(surface.HitTest(200, 20), &pieces(0));
}

TEST(MirroredPicture, TurnsEveryDensityAndIsMadeOnce) {
  // 0xAABBGGRR pixels numbered by column, 2x1 at 1x and 4x2 at 2x.
  auto dense = std::make_shared<const Picture>(
      4, 2,
      std::vector<uint32_t>{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006,
                            0xFF000007, 0xFF000008});
  const PicturePtr picture = std::make_shared<const Picture>(
      2, 1, std::vector<uint32_t>{0xFF0000A1, 0xFF0000A2}, std::vector<PictureVariant>{{2, dense}});
  const PicturePtr& mirror = MirroredPicture(picture);
  EXPECT_EQ(mirror->Pixels(), (std::vector<uint32_t>{0xFF0000A2, 0xFF0000A1}));
  ASSERT_EQ(mirror->Variants().size(), 1u);
  EXPECT_EQ(mirror->Variants()[0].density, 2);
  EXPECT_EQ(mirror->Variants()[0].pixels->Pixels(),
            (std::vector<uint32_t>{0xFF000004, 0xFF000003, 0xFF000002, 0xFF000001, 0xFF000008,
                                   0xFF000007, 0xFF000006, 0xFF000005}));
  const Picture* first = mirror.get();
  EXPECT_EQ(MirroredPicture(picture).get(), first);
}

}  // namespace
}  // namespace zel::ui
