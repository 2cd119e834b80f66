// Element pools: the template at index 0, Load copying it, Unload, UBound, the refusals that
// must leave a family as it was, and finding families by name.
#include "ui/core/element_family.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"

namespace zel::ui {
namespace {

// Exercises control pools from creation to destruction. A family registers itself with a Surface
// and owns a template at index 0; Load adds a hidden copy of that template to the family and to
// the top of the surface's z-order, and Unload takes it out of both. The tests therefore check two
// views after each change: the family's indexes and the surface's element list. The refusal tests
// take a snapshot of both, run one forbidden call and compare.
PicturePtr SolidPicture(int w, int h) {
  return std::make_shared<Picture>(w, h, std::vector<uint32_t>(w * h, 0xFF0000FF));
}

// Goes through the four single setters, so the template gets its bounds the way any caller would
// set them.
void Place(Element& e, float left, float top, float width, float height) {
  e.SetLeft(left);
  e.SetTop(top);
  e.SetWidth(width);
  e.SetHeight(height);
}

// The template is visible while it is copied, so the hidden state of the copy comes from Load
// itself. The template must stay visible afterwards.
TEST(LoadTest, EmpresaCaptionIsCopiedIntoAHiddenMember) {
  Surface surface;
  LabelFamily tab_caption(surface, "Tab_caption");
  LabelElement& tmpl = tab_caption(0);
  Place(tmpl, 840, 180, 690, 240);
  tmpl.SetFont(Font{"Verdana", 9.75f, false});
  tmpl.SetCaption("EMPRESA");
  tmpl.SetForeColor(0xFFFFFF);

  tab_caption.Load(1);

  const LabelElement& copy = tab_caption(1);
  EXPECT_EQ(copy.Index(), 1);
  EXPECT_EQ(copy.Name(), "Tab_caption");
  EXPECT_FALSE(copy.Visible());
  EXPECT_EQ(copy.Caption(), "EMPRESA");
  EXPECT_EQ(copy.ForeColor(), 0xFFFFFFu);
  EXPECT_EQ(copy.GetFont(), tmpl.GetFont());
  EXPECT_EQ(copy.GetBounds(), tmpl.GetBounds());
  EXPECT_TRUE(tmpl.Visible());
}

// AutoSize is on when the caption is set, so the template no longer has the 630 by 240 it was
// placed with. The copy's bounds are therefore compared with the template's current bounds, not
// with the numbers above. The left edge of -7.5 shows that negative and fractional positions
// survive the copy.
TEST(LoadTest, LabelCopiesEveryPropertyTheTemplateHasNow) {
  Surface surface;
  LabelFamily family(surface, "Cat_Caption");
  LabelElement& tmpl = family(0);
  Place(tmpl, -7.5f, 1200, 630, 240);
  tmpl.SetForeColor(0x123456);
  tmpl.SetBackColor(0x654321);
  tmpl.SetBackStyle(BackStyle::kTransparent);
  tmpl.SetAlignment(Alignment::kCenter);
  tmpl.SetFont(Font{"DejaVu Sans", 6.75f, true});
  tmpl.SetAutoSize(true);
  tmpl.SetTag("cat-7");
  tmpl.SetToolTipText("Abrir arquivo");
  tmpl.SetCaption("Label1");  // fits the template to its text before the copy

  family.Load(3);

  const LabelElement& copy = family(3);
  EXPECT_EQ(copy.GetBounds(), tmpl.GetBounds());
  EXPECT_EQ(copy.Caption(), "Label1");
  EXPECT_EQ(copy.ForeColor(), 0x123456u);
  EXPECT_EQ(copy.BackColor(), 0x654321u);
  EXPECT_EQ(copy.GetBackStyle(), BackStyle::kTransparent);
  EXPECT_EQ(copy.GetAlignment(), Alignment::kCenter);
  EXPECT_EQ(copy.GetFont(), tmpl.GetFont());
  EXPECT_TRUE(copy.AutoSize());
  EXPECT_EQ(copy.Tag(), "cat-7");
  EXPECT_EQ(copy.ToolTipText(), "Abrir arquivo");
  EXPECT_FALSE(copy.Visible());
}

TEST(LoadTest, ImageCopiesPictureStretchAndTagAndLaterTemplateChangesStayOnTheTemplate) {
  Surface surface;
  ImageFamily family(surface, "Tab_center");
  ImageElement& tmpl = family(0);
  Place(tmpl, 1920, 120, 270, 360);
  // Stretch goes on before the picture. Without it the 3 by 24 pixel picture would resize the
  // template to 45 by 360, and the bounds expected below would not hold.
  tmpl.SetStretch(true);
  const PicturePtr skin = SolidPicture(3, 24);
  tmpl.SetPicture(skin);
  tmpl.SetTag("t");

  family.Load(1);
  tmpl.SetTop(600);
  tmpl.SetPicture(SolidPicture(2, 2));
  // Load reads the template at the moment of the call: member 1 keeps top 120 and the first
  // picture, while member 2 gets top 600 and the new one.
  family.Load(2);

  const ImageElement& first = family(1);
  EXPECT_EQ(first.Picture(), skin);  // shared, not re-decoded
  EXPECT_TRUE(first.Stretch());
  EXPECT_EQ(first.Tag(), "t");
  EXPECT_EQ(first.GetBounds(), (Bounds{1920, 120, 270, 360}));
  EXPECT_FLOAT_EQ(family(2).Top(), 600);
  EXPECT_EQ(family(2).Picture(), tmpl.Picture());
}

// Tab_right is created after Tab_left, so its template starts out above. Loading into the older
// family must still put the new member last in the list, which is the top. The count of 3 is two
// templates and one member.
TEST(LoadTest, NewMemberIsPutOnTopOfEveryElement) {
  Surface surface;
  ImageFamily lower(surface, "Tab_left");
  ImageFamily upper(surface, "Tab_right");
  lower.Load(1);
  ASSERT_FALSE(surface.ZOrdered().empty());
  EXPECT_EQ(surface.ZOrdered().back(), &lower(1));
  EXPECT_EQ(surface.ZOrdered().size(), 3u);
}

// --- UBound and the life of members

TEST(UBoundTest, IsTheHighestLoadedIndex) {
  Surface surface;
  ImageFamily family(surface, "Glip_on");
  EXPECT_EQ(family.UBound(), 0);
  family.Load(1);
  family.Load(2);
  family.Load(5);
  EXPECT_EQ(family.UBound(), 5);
  EXPECT_EQ(family.LoadedIndexes(), (std::vector<int>{0, 1, 2, 5}));
  family.Unload(1);  // not the top: the bound stays
  EXPECT_EQ(family.UBound(), 5);
  family.Unload(5);  // the top: shrinks past the gap to the next loaded index
  EXPECT_EQ(family.UBound(), 2);
  family.Unload(2);
  EXPECT_EQ(family.UBound(), 0);
  EXPECT_EQ(family.LoadedIndexes(), (std::vector<int>{0}));
  // Only the template is left on the surface, so Unload removed the members from the z-order as
  // well as from the family.
  EXPECT_EQ(surface.ZOrdered().size(), 1u);
}

// Compares ids and not addresses, since a new element may be given the memory of the one just
// freed. The caption "old" must not come back: the reloaded member takes the template's caption
// again.
TEST(UBoundTest, ReloadedIndexIsAFreshElement) {
  Surface surface;
  LabelFamily family(surface, "TabMouse");
  family.Load(1);
  family(1).SetCaption("old");
  const uint64_t old_id = family(1).Id();
  family.Unload(1);
  family.Load(1);
  EXPECT_NE(family(1).Id(), old_id);
  EXPECT_EQ(family(1).Caption(), family(0).Caption());
}

// --- refusals

struct RefusalCase {
  const char* name;
  // Receives both families, and each row uses the one it needs. The single one comes as
  // FamilyBase, so its calls go through Load, Unload and At of the base.
  std::function<void(LabelFamily& pool, FamilyBase& single)> act;
  int32_t number;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

// Every refused operation raises its own number and leaves the pools exactly as they were.
TEST_P(RefusalTest, RaisesAndChangesNothing) {
  // The pool is loaded at 0, 1 and 3, which leaves a gap at 2 and a top at 3 for the rows to aim
  // at.
  Surface surface;
  LabelFamily pool(surface, "Tab_caption");
  ImageFamily single(surface, "BarraLeft", FamilyShape::kSingle);
  pool(0).SetCaption("Aba 01");
  pool.Load(1);
  pool.Load(3);
  // The template is tracked by its address and member 3 by its id, so a refusal that replaced
  // either with an equal copy would still be noticed.
  LabelElement* const tmpl = &pool(0);
  const uint64_t member_id = pool(3).Id();
  const size_t elements = surface.ZOrdered().size();

  try {
    GetParam().act(pool, single);
    // FAIL returns from the test at once, so the state checks below run only after an Error was
    // caught.
    FAIL() << "no error raised";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), GetParam().number);
    EXPECT_EQ(e.Source(), kToolkitSource);
    EXPECT_FALSE(e.Description().empty());
  }

  EXPECT_EQ(pool.LoadedIndexes(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(pool.UBound(), 3);
  EXPECT_EQ(&pool(0), tmpl);
  EXPECT_EQ(pool(0).Caption(), "Aba 01");
  EXPECT_EQ(pool(3).Id(), member_id);
  EXPECT_EQ(single.UBound(), 0);
  // UnloadSingle tries to remove index 0, so the lone element has to be looked up as well as
  // counted.
  EXPECT_NE(single.Find(0), nullptr);
  EXPECT_EQ(surface.ZOrdered().size(), elements);
}

// The number depends on the operation as well as the index: -1 is out of range for Load but simply
// not loaded for access and Unload. A single family refuses Load and Unload with kErrNotAPool
// whatever the index, while asking it for member 1 gives the same error as a gap in a pool.
INSTANTIATE_TEST_SUITE_P(
    Pools, RefusalTest,
    testing::ValuesIn(std::vector<RefusalCase>{
        {"LoadLoadedMember", [](LabelFamily& p, FamilyBase&) { p.Load(3); },
         kErrIndexAlreadyLoaded},
        {"LoadTemplate", [](LabelFamily& p, FamilyBase&) { p.Load(0); }, kErrIndexAlreadyLoaded},
        {"LoadNegative", [](LabelFamily& p, FamilyBase&) { p.Load(-1); }, kErrSubscriptOutOfRange},
        {"AccessGap", [](LabelFamily& p, FamilyBase&) { p(2); }, kErrIndexNotLoaded},
        {"AccessPastTop", [](LabelFamily& p, FamilyBase&) { p(4); }, kErrIndexNotLoaded},
        {"AccessNegative", [](LabelFamily& p, FamilyBase&) { p(-1); }, kErrIndexNotLoaded},
        {"UnloadTemplate", [](LabelFamily& p, FamilyBase&) { p.Unload(0); }, kErrUnloadTemplate},
        {"UnloadGap", [](LabelFamily& p, FamilyBase&) { p.Unload(2); }, kErrIndexNotLoaded},
        {"UnloadPastTop", [](LabelFamily& p, FamilyBase&) { p.Unload(9); }, kErrIndexNotLoaded},
        {"UnloadNegative", [](LabelFamily& p, FamilyBase&) { p.Unload(-1); }, kErrIndexNotLoaded},
        {"LoadSingle", [](LabelFamily&, FamilyBase& s) { s.Load(1); }, kErrNotAPool},
        {"UnloadSingle", [](LabelFamily&, FamilyBase& s) { s.Unload(0); }, kErrNotAPool},
        {"AccessSingleMember", [](LabelFamily&, FamilyBase& s) { s.At(1); }, kErrIndexNotLoaded},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// --- the registry

TEST(RegistryTest, FamiliesAreFoundByNameInCreationOrder) {
  Surface surface;
  ImageFamily tab_left(surface, "Tab_left");
  LabelFamily tab_caption(surface, "Tab_caption");
  tab_caption.Load(3);

  EXPECT_EQ(surface.Family("Tab_caption"), &tab_caption);
  EXPECT_EQ(surface.Family("Tab_left"), &tab_left);
  EXPECT_EQ(surface.Family("Tab_right"), nullptr);
  EXPECT_EQ(surface.Families(), (std::vector<FamilyBase*>{&tab_left, &tab_caption}));
  EXPECT_EQ(surface.Find("Tab_caption", 3), &tab_caption(3));
  // Find answers null for the gap at 2, where the family's own call operator would raise an error.
  EXPECT_EQ(surface.Find("Tab_caption", 2), nullptr);
  EXPECT_EQ(surface.Find("Nothing", 0), nullptr);
  EXPECT_EQ(tab_caption(3).Family(), &tab_caption);
  EXPECT_EQ(tab_caption.Kind(), ElementKind::kLabel);
  EXPECT_EQ(tab_left.Kind(), ElementKind::kImage);
}

TEST(RegistryTest, DestroyedFamilyLeavesNeitherNameNorElementsBehind) {
  Surface surface;
  ImageFamily stays(surface, "Barra2", FamilyShape::kSingle);
  {
    // The inner scope ends the family's life while the surface lives on. The surface lists
    // elements by plain pointer, so the template and both members must be gone from its z-order by
    // then, or it would keep pointers to destroyed elements.
    LabelFamily goes(surface, "ButMouse");
    goes.Load(1);
    goes.Load(2);
  }
  EXPECT_EQ(surface.Family("ButMouse"), nullptr);
  EXPECT_EQ(surface.ZOrdered(), (std::vector<Element*>{&stays(0)}));
}

}  // namespace
}  // namespace zel::ui
