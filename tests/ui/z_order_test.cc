// The surface keeps its z-order up to date between sorts (appending what is loaded or brought
// to front, leaving holes for what goes); whatever the mix of calls, it must read as every
// loaded element ordered by stamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"

namespace zel::ui {
namespace {

std::vector<Element*> ByStamp(const Surface& surface, const std::vector<FamilyBase*>& families) {
  std::vector<Element*> all;
  for (const FamilyBase* f : families) {
    for (int i : f->LoadedIndexes()) all.push_back(&f->At(i));
  }
  std::sort(all.begin(), all.end(),
            [](const Element* a, const Element* b) { return a->ZStamp() < b->ZStamp(); });
  return all;
}

TEST(ZOrderUpkeep, MatchesAFreshSortAfterEveryMixOfLoadsUnloadsAndMoves) {
  Surface surface;
  ImageFamily images(surface, "Img");
  LabelFamily labels(surface, "Lbl");
  const std::vector<FamilyBase*> families{&images, &labels};
  std::mt19937 rng(7);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int step = 0; step < 4000; ++step) {
    FamilyBase& f = *families[pick(2)];
    const int index = pick(12);
    switch (pick(5)) {
      case 0:
        if (!f.IsLoaded(index)) f.Load(index);
        break;
      case 1:
        if (index > 0 && f.IsLoaded(index)) f.Unload(index);
        break;
      case 2:
      case 3:
        if (f.IsLoaded(index)) f.At(index).ZOrder(0);
        break;
      case 4:
        if (f.IsLoaded(index)) f.At(index).ZOrder(1);
        break;
    }
    // Read only now and then, so that holes and appends pile up between reads.
    if (pick(4) == 0) {
      ASSERT_EQ(surface.ZOrdered(), ByStamp(surface, families)) << "after step " << step;
    }
  }
}

TEST(ZOrderUpkeep, FrontingTheTopElementAgainKeepsItOnTopOnce) {
  Surface surface;
  ImageFamily images(surface, "Img");
  images.Load(1);
  ASSERT_EQ(surface.ZOrdered().back(), &images(1));
  images(1).ZOrder(0);
  images(0).ZOrder(0);
  images(0).ZOrder(0);
  EXPECT_EQ(surface.ZOrdered(), (std::vector<Element*>{&images(1), &images(0)}));
}

}  // namespace
}  // namespace zel::ui
