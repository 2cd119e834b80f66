// Family groups: an operation on member k reaches every family of the group even when one
// family cannot take it, and the group's order is the order the members end up stacked in.
#include "ribbon/family_groups.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ribbon/build/attempt.h"
#include "ui/core/image_element.h"
#include "ui/core/surface.h"
#include "ui/data/error.h"

namespace zel {
namespace {

// Three families with member 1 loaded in the first and the last only: the middle family is
// the one that fails.
class ThreeFamilies {
 public:
  // Leaves index 1 missing in the middle family, so an operation on member 1 meets one family
  // before the failure and one after it.
  ThreeFamilies() {
    first_.Load(1);
    last_.Load(1);
  }

  ui::ImageFamily& First() { return first_; }
  ui::ImageFamily& Middle() { return middle_; }
  ui::ImageFamily& Last() { return last_; }
  // The group holds pointers to this object's members, so it must not be used once the
  // ThreeFamilies object is gone.
  FamilyGroup Group() { return FamilyGroup{&first_, &middle_, &last_}; }

 private:
  // Has to be declared before the families: they are constructed with a reference to it, and
  // members are destroyed in reverse order, so it also outlives them.
  ui::Surface surface_;
  ui::ImageFamily first_{surface_, "First"};
  ui::ImageFamily middle_{surface_, "Middle"};
  ui::ImageFamily last_{surface_, "Last"};
};

struct GapCase {
  const char* name;
  std::function<void(const FamilyGroup&)> op;
  std::function<bool(const ui::ImageElement&)> done;  // on member 1 of the other families
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class FamilyGroupGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(FamilyGroupGapTest, TheFamiliesAroundAFailingOneAreStillDone) {
  ThreeFamilies families;
  const FamilyGroup group = families.Group();
  // The middle family's failure must stay inside the group. The last family then shows that the
  // loop went on after it, the first that earlier work was kept.
  ASSERT_NO_THROW(GetParam().op(group));
  EXPECT_TRUE(GetParam().done(families.First()(1)));
  EXPECT_TRUE(GetParam().done(families.Last()(1)));
  // The operation must not have made up for the gap by loading the missing member.
  EXPECT_FALSE(families.Middle().IsLoaded(1));
}

INSTANTIATE_TEST_SUITE_P(
    EachOperation, FamilyGroupGapTest,
    ::testing::Values(GapCase{"SetVisible", [](const FamilyGroup& g) { g.SetVisible(1, true); },
                              [](const ui::ImageElement& e) { return e.Visible(); }},
                      GapCase{"SetTop", [](const FamilyGroup& g) { g.SetTop(1, 360); },
                              [](const ui::ImageElement& e) { return e.Top() == 360; }},
                      GapCase{"Each",
                              [](const FamilyGroup& g) {
                                g.Each(1, [](ui::Element& e) { e.SetLeft(7); });
                              },
                              [](const ui::ImageElement& e) { return e.Left() == 7; }},
                      GapCase{"HideAndBringToFront",
                              [](const FamilyGroup& g) {
                                // Makes the members visible first, so that the hidden state
                                // checked afterwards can only come from the next call.
                                g.SetVisible(1, true);
                                g.HideAndBringToFront(1);
                              },
                              [](const ui::ImageElement& e) { return !e.Visible(); }}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

TEST(FamilyGroupTest, LoadSkipsAFamilyThatAlreadyHoldsTheIndex) {
  ThreeFamilies families;
  // Loading an index twice is an error for a single family; the group has to get past it and still
  // load the last one.
  families.Middle().Load(2);
  ASSERT_NO_THROW(families.Group().Load(2));
  EXPECT_TRUE(families.First().IsLoaded(2));
  EXPECT_TRUE(families.Middle().IsLoaded(2));
  EXPECT_TRUE(families.Last().IsLoaded(2));
}

TEST(FamilyGroupTest, UnloadRangeUnloadsEveryIndexOfTheRangeAndNoOther) {
  ThreeFamilies families;
  const FamilyGroup group = families.Group();
  // With index 1 from the constructor, the outer families now hold 0 to 4 and the middle one 0, 2,
  // 3 and 4.
  for (int i = 2; i <= 4; ++i) group.Load(i);
  // Index 1 is missing in the middle family: that family's unload fails, the others go on.
  ASSERT_NO_THROW(group.UnloadRange(1, 3));
  for (ui::ImageFamily* f : {&families.First(), &families.Middle(), &families.Last()}) {
    // Both ends of the range are included: 1 to 3 are gone, while the template at 0 and the member
    // at 4, just past the range, remain.
    EXPECT_EQ(f->LoadedIndexes(), (std::vector<int>{0, 4})) << f->Name();
  }
}

TEST(FamilyGroupTest, AnEmptyRangeUnloadsNothing) {
  ThreeFamilies families;
  // The range ends before it begins, so there is no index to visit and member 1 stays loaded.
  families.Group().UnloadRange(1, 0);
  EXPECT_TRUE(families.First().IsLoaded(1));
}

TEST(FamilyGroupTest, BringToFrontStacksInTheGroupsOrder) {
  ThreeFamilies families;
  // Fills the gap, so that all three families have a member 1 to stack.
  families.Middle().Load(1);
  // Deliberately not the order in which the families were created: the result has to follow the
  // group's list. Each member is raised above those before it, so the one named last ends on top.
  FamilyGroup{&families.Last(), &families.First(), &families.Middle()}.BringToFront(1);
  EXPECT_LT(families.Last()(1).ZStamp(), families.First()(1).ZStamp());
  EXPECT_LT(families.First()(1).ZStamp(), families.Middle()(1).ZStamp());
}

TEST(AttemptOrTest, GivesTheReadValueOrTheFallbackWhenTheReadFails) {
  EXPECT_EQ(AttemptOr(-30, [] { return 1200; }), 1200);
  // The return type is written out because a lambda that only throws would be deduced as void and
  // could not supply an int.
  EXPECT_EQ(AttemptOr(-30, []() -> int { throw Error(9, "test", "no such element"); }), -30);
}

}  // namespace
}  // namespace zel
