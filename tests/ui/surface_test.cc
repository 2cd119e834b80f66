// Hit testing and z-order: the topmost visible element under a point, clipped to the surface.
#include "ui/core/surface.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"

namespace zel::ui {
namespace {

// Bounds holds a size, not far edges: {150, 300, 450, 150} spans 150 to 600 across and 300 to 450
// down.
void Place(Element& e, const Bounds& b) {
  e.SetLeft(b.left);
  e.SetTop(b.top);
  e.SetWidth(b.width);
  e.SetHeight(b.height);
}

// --- edges, in twips

struct EdgeCase {
  // Becomes the suffix of the test's name, so it must be unique in its suite and hold only
  // letters, digits and underscores.
  const char* name;
  float x;
  float y;
  bool hit;
};

// googletest finds this by argument-dependent lookup and prints the name in failures, where it
// would otherwise dump the struct's bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeTest : public testing::TestWithParam<EdgeCase> {
 protected:
  EdgeTest() {
    surface_.SetSize(9000, 1740);
    Place(cats_(0), {150, 300, 450, 150});
  }
  // Must be declared before the family, which is constructed on it; members are destroyed in
  // reverse, so the family also goes first.
  Surface surface_;
  ImageFamily cats_{surface_, "Cat_Left_off"};
};

// Rectangles are half-open: the left and top edges belong to the element, the right and
// bottom ones to whatever lies beyond.
TEST_P(EdgeTest, HalfOpenRectangle) {
  const EdgeCase& c = GetParam();
  EXPECT_EQ(surface_.HitTest(c.x, c.y), c.hit ? &cats_(0) : nullptr);
}

// The element spans 150 to 600 by 300 to 450, so 375 is its middle on both axes. Each edge case
// moves one coordinate across an edge and holds the other at the middle, which leaves that edge
// alone to decide the answer.
INSTANTIATE_TEST_SUITE_P(Twips, EdgeTest,
                         testing::ValuesIn(std::vector<EdgeCase>{
                             {"LeftInside", 151, 375, true},
                             {"LeftOn", 150, 375, true},
                             {"LeftOutside", 149, 375, false},
                             {"RightInside", 599, 375, true},
                             {"RightOn", 600, 375, false},
                             {"RightOutside", 601, 375, false},
                             {"TopInside", 375, 301, true},
                             {"TopOn", 375, 300, true},
                             {"TopOutside", 375, 299, false},
                             {"BottomInside", 375, 449, true},
                             {"BottomOn", 375, 450, false},
                             {"BottomOutside", 375, 451, false},
                             {"TopLeftCorner", 150, 300, true},
                             {"BottomRightCornerInside", 599.5f, 449.5f, true},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// --- pointer pixels are tested at their centre, 15x + 7.5

struct PixelCase {
  const char* name;
  Bounds bounds;
  // Column of the pixel; the test keeps to row 0, whose centre at 7.5 lies inside the 150 twips of
  // height each case uses.
  int px;
  bool hit;
};

void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class PixelTest : public testing::TestWithParam<PixelCase> {};

TEST_P(PixelTest, TestsThePixelCentre) {
  const PixelCase& c = GetParam();
  Surface surface;
  surface.SetSize(9000, 1740);
  LabelFamily hits(surface, "TabMouse");
  Place(hits(0), c.bounds);
  EXPECT_EQ(surface.HitTestPixel(c.px, 0), c.hit ? &hits(0) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pixels, PixelTest,
                         testing::ValuesIn(std::vector<PixelCase>{
                             {"PixelBeforeLeftEdge", {150, 0, 300, 150}, 9, false},
                             {"FirstPixel", {150, 0, 300, 150}, 10, true},
                             {"LeftEdgeOnCentre", {157.5f, 0, 300, 150}, 10, true},
                             {"LeftEdgePastCentre", {158, 0, 300, 150}, 10, false},
                             {"NextPixelPastLeftEdge", {158, 0, 300, 150}, 11, true},
                             {"RightEdgeOnCentre", {0, 0, 157.5f, 150}, 10, false},
                             {"RightEdgePastCentre", {0, 0, 158, 150}, 10, true},
                             {"LastPixel", {0, 0, 157.5f, 150}, 9, true},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// --- clipping to the surface

struct ClipCase {
  const char* name;
  float x;
  float y;
  bool hit;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipTest : public testing::TestWithParam<ClipCase> {};

// An element reaching past the control is hit only inside the control.
TEST_P(ClipTest, HitsOnlyInsideTheSurface) {
  Surface surface;
  surface.SetSize(300, 300);
  ImageFamily back(surface, "Barra2", FamilyShape::kSingle);
  // Spans -150 to 30570 across and -390 to 1740 down, past the surface on all four sides. Every
  // point in the cases is inside the element, so a miss can come only from the clipping.
  Place(back(0), {-150, -390, 30720, 2130});
  const ClipCase& c = GetParam();
  EXPECT_EQ(surface.HitTest(c.x, c.y), c.hit ? &back(0) : nullptr);
}

// The surface is half-open like an element: 299.5 is still inside, 300 is not.
INSTANTIATE_TEST_SUITE_P(Control, ClipTest,
                         testing::ValuesIn(std::vector<ClipCase>{
                             {"Origin", 0, 0, true},
                             {"LeftOfControl", -1, 100, false},
                             {"AboveControl", 100, -1, false},
                             {"LastTwip", 299.5f, 299.5f, true},
                             {"RightEdge", 300, 100, false},
                             {"BottomEdge", 100, 300, false},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// Pixel 19 has its centre at 292.5, inside the 300 twips; pixel 20 has it at 307.5 and pixel -1 at
// -7.5, both outside although the element reaches there.
TEST(ClipPixelTest, PixelsOutsideTheControlHitNothing) {
  Surface surface;
  surface.SetSize(300, 300);  // 20 x 20 pixels
  ImageFamily back(surface, "Barra2", FamilyShape::kSingle);
  Place(back(0), {-150, -390, 30720, 2130});
  EXPECT_EQ(surface.HitTestPixel(19, 19), &back(0));
  EXPECT_EQ(surface.HitTestPixel(20, 0), nullptr);
  EXPECT_EQ(surface.HitTestPixel(0, 20), nullptr);
  EXPECT_EQ(surface.HitTestPixel(-1, 0), nullptr);
}

// --- z-order

class ZOrderTest : public testing::Test {
 protected:
  // The two squares overlap from 300 to 600 on both axes, so (450, 450) asks which one is on top,
  // while (150, 150) lies in the lower one alone.
  ZOrderTest() {
    surface_.SetSize(9000, 1740);
    Place(lower_(0), {0, 0, 600, 600});
    Place(upper_(0), {300, 300, 600, 600});
  }
  Element* At(float x, float y) const { return surface_.HitTest(x, y); }

  Surface surface_;
  // The order of these two declarations is the starting z-order: the family constructed later lies
  // on top.
  ImageFamily lower_{surface_, "Cat_Center_off"};
  ImageFamily upper_{surface_, "Cat_Center_on"};
};

TEST_F(ZOrderTest, LaterFamiliesLieAboveEarlierOnes) {
  EXPECT_EQ(At(450, 450), &upper_(0));
  EXPECT_EQ(At(150, 150), &lower_(0));  // only the lower one is there
  // ZOrdered lists the stack from bottom to top.
  EXPECT_EQ(surface_.ZOrdered(), (std::vector<Element*>{&lower_(0), &upper_(0)}));
}

// ZOrder(0) brings to the front and ZOrder(1) sends to the back. The last step sends the upper
// element back when the lower one is already there, so the latest one sent must end up lowest.
TEST_F(ZOrderTest, BringToFrontAndSendToBack) {
  lower_(0).ZOrder(0);
  EXPECT_EQ(At(450, 450), &lower_(0));
  lower_(0).ZOrder(1);
  EXPECT_EQ(At(450, 450), &upper_(0));
  upper_(0).ZOrder(1);
  EXPECT_EQ(At(450, 450), &lower_(0));
}

TEST_F(ZOrderTest, HiddenElementsAreSkippedButKeepTheirPlace) {
  upper_(0).SetVisible(false);
  EXPECT_EQ(At(450, 450), &lower_(0));
  lower_(0).SetVisible(false);
  EXPECT_EQ(At(450, 450), nullptr);
  // Hidden elements still count in the stack, which is why showing the upper one again puts it
  // back on top without a ZOrder call.
  EXPECT_EQ(surface_.ZOrdered().size(), 2u);
  upper_(0).SetVisible(true);
  EXPECT_EQ(At(450, 450), &upper_(0));
}

// The loaded member is never placed here, so the hit at (450, 450) also relies on Load giving it a
// rectangle that covers the point, as its template's does.
TEST_F(ZOrderTest, LoadedMemberOfAnEarlierFamilyLiesAboveLaterTemplates) {
  lower_.Load(1);
  lower_(1).SetVisible(true);
  EXPECT_EQ(At(450, 450), &lower_(1));
  lower_.Unload(1);
  EXPECT_EQ(At(450, 450), &upper_(0));
}

// Unloading from the middle of the stack must not reshuffle the elements that remain.
TEST_F(ZOrderTest, UnloadKeepsTheOrderOfTheRest) {
  // From bottom to top, with L for lower and U for upper, the loads give L0 U0 L1 L2 L3 L4.
  // Raising L2 and then U0 gives L0 L1 L3 L4 L2 U0, and removing L3 closes the gap without moving
  // the others.
  for (int i = 1; i <= 4; ++i) lower_.Load(i);
  lower_(2).ZOrder(0);
  upper_(0).ZOrder(0);
  lower_.Unload(3);
  const std::vector<Element*> expected{&lower_(0), &lower_(1), &lower_(4), &lower_(2), &upper_(0)};
  EXPECT_EQ(surface_.ZOrdered(), expected);
}

// A hit area is a transparent label without a caption: nothing to see, yet it takes the pointer
// over its whole rectangle from the picture below it.
TEST(HitAreaTest, TransparentEmptyLabelIsHitOverItsWholeRectangle) {
  Surface surface;
  surface.SetSize(9000, 3000);
  ImageFamily frame(surface, "Button_center");
  // Constructed after the frame so that it lies above it; both get the same rectangle, so only the
  // order lets the label win.
  LabelFamily mouse(surface, "ButMouse");
  Place(frame(0), {2040, 1200, 375, 990});
  LabelElement& hit = mouse(0);
  Place(hit, {2040, 1200, 375, 990});
  hit.SetBackStyle(BackStyle::kTransparent);
  hit.SetCaption("");
  // The four corners and the middle: the rectangle ends at 2415 and 2190, both excluded, so 2414
  // and 2189 are the last whole twips inside.
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{
           {2040, 1200}, {2414, 1200}, {2040, 2189}, {2414, 2189}, {2227, 1695}}) {
    EXPECT_EQ(surface.HitTest(x, y), &hit) << x << ", " << y;
  }
}

// --- the same pixel tested again after a change: the answer must follow every change that
// moves, hides, reorders or removes what is under it

struct RepeatCase {
  const char* name;
  // A plain function pointer takes only lambdas without captures, so a change reaches the elements
  // through its arguments.
  void (*change)(ImageFamily& lower, ImageFamily& upper, Surface& surface);
  int expected;  // 0 the lower template, 1 the upper one, 2 the loaded lower member, -1 none
};
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatedPixelTest : public testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedPixelTest, FollowsTheChange) {
  Surface surface;
  surface.SetSize(9000, 1740);
  ImageFamily lower(surface, "Cat_Center_off");
  ImageFamily upper(surface, "Cat_Center_on");
  Place(lower(0), {0, 0, 600, 600});
  Place(upper(0), {300, 300, 600, 600});
  // Pixel 30 has its centre at 457.5 on both axes, inside the overlap. Asking before the change
  // matters: an answer remembered from this call would show up as stale in the second one.
  ASSERT_EQ(surface.HitTestPixel(30, 30), &upper(0));
  GetParam().change(lower, upper, surface);
  // Only the chosen branch is evaluated, so lower(1) is looked up just in the case that has loaded
  // it.
  Element* const want = GetParam().expected == 0   ? &lower(0)
                        : GetParam().expected == 1 ? &upper(0)
                        : GetParam().expected == 2 ? &lower(1)
                                                   : nullptr;
  EXPECT_EQ(surface.HitTestPixel(30, 30), want);
}

// Moving the top element to 3000 clears the pixel at 457.5, and a surface of 300 twips ends at
// pixel 19, so pixel 30 finds nothing even though both elements stay where they were.
INSTANTIATE_TEST_SUITE_P(
    Changes, RepeatedPixelTest,
    testing::ValuesIn(std::vector<RepeatCase>{
        {"Nothing", [](ImageFamily&, ImageFamily&, Surface&) {}, 1},
        {"TopHidden", [](ImageFamily&, ImageFamily& u, Surface&) { u(0).SetVisible(false); }, 0},
        {"TopMovedAway", [](ImageFamily&, ImageFamily& u, Surface&) { u(0).SetLeft(3000); }, 0},
        {"LowerBroughtToFront", [](ImageFamily& l, ImageFamily&, Surface&) { l(0).ZOrder(0); }, 0},
        {"TopSentToBack", [](ImageFamily&, ImageFamily& u, Surface&) { u(0).ZOrder(1); }, 0},
        {"MemberLoadedAndShownOnTop",
         [](ImageFamily& l, ImageFamily&, Surface&) {
           l.Load(1);
           l(1).SetVisible(true);
         },
         2},
        {"SurfaceShrunkPastThePixel",
         [](ImageFamily&, ImageFamily&, Surface& s) { s.SetSize(300, 300); }, -1},
    }),
    [](const testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::ui
