// What a surface asks to repaint: nothing drawn yet means everything, and past a limit many
// small areas become one full repaint.
#include "ui/core/dirty_area_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace zel::ui {
namespace {

TEST(DirtyAreaSet, StartsFullUntilCleared) {
  DirtyAreaSet set;
  EXPECT_TRUE(set.Full());
  set.Add({0, 0, 15, 15});
  EXPECT_TRUE(set.Areas().empty()) << "an area adds nothing to a full repaint";
  set.Clear();
  EXPECT_FALSE(set.Full());
}

TEST(DirtyAreaSet, KeepsAreasAndSkipsEmptyOnes) {
  DirtyAreaSet set;
  set.Clear();
  set.Add({0, 0, 15, 15});
  set.Add({30, 0, 0, 15});
  set.Add({30, 0, 15, -1});
  set.Add({45, 15, 30, 30});
  EXPECT_EQ(set.Areas(), (std::vector<Bounds>{{0, 0, 15, 15}, {45, 15, 30, 30}}));
}

TEST(DirtyAreaSet, TooManyAreasBecomeOneFullRepaint) {
  DirtyAreaSet set;
  set.Clear();
  for (size_t i = 0; i < DirtyAreaSet::kMaxAreas; ++i) set.Add({float(i) * 15, 0, 15, 15});
  EXPECT_FALSE(set.Full());
  EXPECT_EQ(set.Areas().size(), DirtyAreaSet::kMaxAreas);
  set.Add({0, 15, 15, 15});
  EXPECT_TRUE(set.Full());
  EXPECT_TRUE(set.Areas().empty());
}

}  // namespace
}  // namespace zel::ui
