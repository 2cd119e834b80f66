// EmbeddedRibbon as an application with its own pixels uses it: what it draws is what the
// demo window draws, incremental renders add up to a full one, pointer calls reach the
// handlers, and every refused call raises error 5 and changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host/form1.h"
#include "host/form_design.h"
#include "ribbon/ribbon_control.h"
#include "ribbon/scale_dressing.h"
#include "ui/backends/headless_window.h"
#include "ui/core/label_element.h"
#include "ui/text/text.h"
#include "zelribbon/zelribbon.h"

namespace zel {
namespace {

// A pixel is 15 twips throughout these tests, so 9525 / 15 gives 635. This is the width at scale
// 1; tests that keep the design's width at another scale multiply it by that scale.
constexpr int kWidth = 635;  // the demo window's 9525 twips

// Sized from the host's present width and height with no padding between rows: 635 x 116 at four
// bytes a pixel is 294,640 bytes. After anything that changes the size, the tests build a new one
// before they render again.
std::vector<uint8_t> Buffer(const EmbeddedRibbon& host, uint8_t fill = 0) {
  return std::vector<uint8_t>(static_cast<size_t>(host.PixelWidth()) * 4 * host.PixelHeight(),
                              fill);
}

// The stride is taken from the host's present width, so the buffer must come from a Buffer() call
// made since the last size change. The rectangles returned are the parts of the buffer this render
// wrote.
std::vector<PixelRect> RenderInto(EmbeddedRibbon& host, std::vector<uint8_t>& buffer,
                                  PixelFormat format = PixelFormat::kRGBA8888) {
  return host.Render(buffer.data(), host.PixelWidth() * 4, format);
}

// The demo window's ribbon, filled the way its load handler fills it, plus a second tab and
// a tooltip so that tab clicks and tooltips have something to do.
void FillLikeTheDemo(ZelRibbon& r, const ui::ImageList& icons, bool extras) {
  // The extras go into the item list before it is handed to the ribbon. The added tab comes after
  // the demo's own, which is why the tests reach it as TabMouse 1. The tooltip goes on the first
  // button, which the tests reach as ButMouse 1.
  host::RibbonFile demo = host::DemoRibbonItems();
  if (extras) {
    demo.tabs.push_back({"9", "EXTRA"});
    demo.buttons[0].tooltip = "Log in";
  }
  r.SetTheme(0);
  // The list goes over by address. It belongs to the fixture, while the hosts are locals of the
  // test bodies, so it outlives them.
  r.SetImageList(&icons);
  r.SetButtonCenter(false);
  host::AddRibbonItems(demo, r);
  r.Refresh();
}

// The centre pixel of an element, read back through the public views.
struct Point {
  int x, y;
};
// Views give twips and the result is in the design's pixels, cut to whole ones: a left edge of 300
// and a width of 600 give (300 + 300) / 15 = 40. Callers at another scale must still multiply by
// it.
Point Centre(const FamilyView& family, int index) {
  const ElementView e = family(index);
  return {static_cast<int>((e.Left() + e.Width() / 2) / 15),
          static_cast<int>((e.Top() + e.Height() / 2) / 15)};
}

class EmbeddedRibbonTest : public testing::Test {
 protected:
  EmbeddedRibbonTest() { host::FillDemoImageList(icons_); }
  ui::ImageList icons_;
};

TEST_F(EmbeddedRibbonTest, SizeIsInPixelsAndTheHeightFollowsTheControl) {
  EmbeddedRibbon host(kWidth);
  EXPECT_EQ(host.PixelWidth(), kWidth);
  // The control is 1740 twips high, and 1740 / 15 = 116. The height comes from the control and not
  // from the caller, so Resize below moves the width alone.
  EXPECT_EQ(host.PixelHeight(), 116);
  EXPECT_FLOAT_EQ(host.Ribbon().Width(), kWidth * 15);
  EXPECT_FLOAT_EQ(host.Ribbon().Height(), 1740);
  host.Resize(300);
  EXPECT_EQ(host.PixelWidth(), 300);
  EXPECT_EQ(host.PixelHeight(), 116);
  EXPECT_FLOAT_EQ(host.Ribbon().Width(), 300 * 15);
}

// --- pixels

struct FormatCase {
  // One pixel layout to compare with the window. Alpha has no field because the test expects it in
  // byte 3 whatever the format.
  const char* name;
  PixelFormat format;
  int red, green, blue;  // where each channel lies in a pixel's four bytes
  double scale = 1;
};
// GoogleTest finds this overload by the argument's type and uses it to print the parameter in its
// messages; without it, a struct like this is shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class DrawsLikeTheWindowTest : public EmbeddedRibbonTest,
                               public testing::WithParamInterface<FormatCase> {};

// The same ribbon goes through two paths, the demo form in a headless window and an embedded host
// filled by hand, and each colour byte must agree. Matching the window to the byte also pins text
// and icon drawing at both scales.
TEST_P(DrawsLikeTheWindowTest, TopOfTheDemoWindowByteForByte) {
  const double scale = GetParam().scale;
  // The demo as `form1 --scale` draws it: dressed for the density before it loads.
  host::Form1 form(host::BuiltInFormDesign());
  // Dressing has to precede Form_Load, because the load handler fills the ribbon.
  if (scale != 1) DressForScale(form.ZelRibbon1, scale);
  form.Form_Load();
  ui::HeadlessWindow window(form);
  window.SetScale(scale);
  const ui::Framebuffer& frame = window.Frame();

  EmbeddedRibbon host(static_cast<int>(kWidth * scale), scale);
  ASSERT_EQ(host.PixelHeight(), static_cast<int>(116 * scale));
  // No extras here: the demo window has neither the second tab nor the tooltip, so either one
  // would make the two ribbons differ.
  FillLikeTheDemo(host.Ribbon(), icons_, false);
  std::vector<uint8_t> pixels = Buffer(host);
  RenderInto(host, pixels, GetParam().format);

  for (int y = 0; y < host.PixelHeight(); ++y) {
    for (int x = 0; x < host.PixelWidth(); ++x) {
      // The window's frame packs red in the low byte, green in the next and blue in the third, so
      // 0x00332211 is red 0x11, green 0x22 and blue 0x33. The buffer is compared byte by byte,
      // which keeps the test independent of the machine's byte order.
      const uint32_t want = frame.At(x, y);
      // Rows are packed, so pixel (5, 2) at width 635 starts at byte (2 * 635 + 5) * 4 = 5100. The
      // cast comes first so that the product is worked out as size_t.
      const uint8_t* got = &pixels[(static_cast<size_t>(y) * host.PixelWidth() + x) * 4];
      // ASSERT rather than EXPECT: a wrong layout would fail on nearly every one of the 73,660
      // pixels, and the first coordinate says enough.
      ASSERT_EQ(got[GetParam().red], want & 0xFF) << x << "," << y;
      ASSERT_EQ(got[GetParam().green], (want >> 8) & 0xFF) << x << "," << y;
      ASSERT_EQ(got[GetParam().blue], (want >> 16) & 0xFF) << x << "," << y;
      // The buffer starts out as zeros, so an alpha of 255 shows that the render wrote this byte
      // too and left the pixel opaque.
      ASSERT_EQ(got[3], 255) << x << "," << y;
    }
  }
}

// The third case repeats the RGBA layout on a buffer of 1270 x 232, which checks drawing at a
// higher density and not another byte order.
INSTANTIATE_TEST_SUITE_P(Formats, DrawsLikeTheWindowTest,
                         testing::Values(FormatCase{"RGBA", PixelFormat::kRGBA8888, 0, 1, 2},
                                         FormatCase{"BGRA", PixelFormat::kBGRA8888, 2, 1, 0},
                                         FormatCase{"RGBAAtTwice", PixelFormat::kRGBA8888, 0, 1, 2,
                                                    2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- damage: each render writes what changed, and the kept buffer always equals a full one

struct Step {
  // One thing a host might do between two renders. The text in what labels a failure, and run
  // receives the host later, since none exists while the parameter lists are being built.
  std::string what;
  std::function<void(EmbeddedRibbon&)> run;
  // Checked both ways in DamageTest: true needs at least one rectangle from the next render, and
  // false needs none at all.
  bool changes = true;  // whether something must be written
};
struct DamageCase {
  std::string name;
  std::vector<Step> steps;
};
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// The pointer in the buffer's pixels, which at scale 2 are twice the design's.
Step MoveOnto(const char* family, int index) {
  // The lambda keeps the family pointer itself, so pass a string literal, which lives as long as
  // the program. Any name other than "ButMouse" selects the tab family.
  return {std::string("move onto ") + family, [=](EmbeddedRibbon& h) {
            const FamilyView& f = family == std::string("ButMouse")
                                      ? h.Ribbon().Elements().ButMouse
                                      : h.Ribbon().Elements().TabMouse;
            // Looked up when the step runs and not when it is made, so it follows whatever layout
            // the ribbon has after the steps before it.
            const Point p = Centre(f, index);
            h.PointerMove(static_cast<int>(p.x * h.Scale()), static_cast<int>(p.y * h.Scale()));
          }};
}
// A press on a button shows its pressed frame; one on a tab changes nothing until the release.
Step Press(bool changes = true) {
  // Only DamageTest reads the changes flag. PointerTest runs the same step and ignores it, so
  // there a press on a tab may keep the default.
  return {"press", [](EmbeddedRibbon& h) { h.PointerDown(MouseButton::kLeft); }, changes};
}
Step Release() {
  return {"release", [](EmbeddedRibbon& h) { h.PointerUp(MouseButton::kLeft); }};
}
Step Wait(int ms, bool changes) {
  // The flag is up to the caller because the same kind of wait can fall short of the tooltip's
  // delay or reach it.
  return {"wait " + std::to_string(ms), [=](EmbeddedRibbon& h) { h.AdvanceTime(ms); }, changes};
}
Step Leave() {
  return {"leave", [](EmbeddedRibbon& h) { h.PointerLeave(); }, false};
}
Step Nothing() {
  return {"nothing", [](EmbeddedRibbon&) {}, false};
}

class DamageTest : public EmbeddedRibbonTest, public testing::WithParamInterface<DamageCase> {};

// Two buffers are compared after each step: kept has only ever received what the incremental
// renders wrote, while full is painted afresh. A change that was drawn but not reported as damage,
// or reported too small, leaves stale pixels in kept.
TEST_P(DamageTest, IncrementalRendersAddUpToAFullOne) {
  EmbeddedRibbon host(kWidth);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  std::vector<uint8_t> kept = Buffer(host);
  std::vector<PixelRect> first = RenderInto(host, kept);
  // A new host owes its whole area, so the first render is one rectangle over everything. That
  // gives kept a complete picture for the later renders to patch.
  ASSERT_EQ(first, (std::vector<PixelRect>{{0, 0, kWidth, 116}}));

  for (const Step& step : GetParam().steps) {
    step.run(host);
    const std::vector<PixelRect> written = RenderInto(host, kept);
    EXPECT_EQ(!written.empty(), step.changes) << step.what;
    for (const PixelRect& r : written) {
      // A rectangle must be non-empty and lie within the buffer, since a host may copy exactly
      // these areas to its screen.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
                  r.x + r.width <= host.PixelWidth() && r.y + r.height <= host.PixelHeight())
          << step.what;
    }
    // This makes the next render a full one. It goes into a separate buffer, so kept is not
    // repaired by it, and afterwards the host owes nothing, which leaves the next step's damage to
    // that step alone.
    host.InvalidateAll();
    // Filling with 0x5A instead of zero makes a pixel that the full render failed to write stand
    // out from one that was really drawn.
    std::vector<uint8_t> full = Buffer(host, 0x5A);
    RenderInto(host, full);
    // Once the buffers differ, the later steps would fail for the same reason, so the case ends
    // here.
    ASSERT_TRUE(kept == full) << "after " << step.what;
  }
}

// In TooltipComesDue the waits are 499 ms with nothing to draw and then 1 ms more, which reaches
// the delay of 500 ms; moving to the tab must then repaint. ClickTheOtherTab goes there and back,
// so both switches are checked against a full render.
INSTANTIATE_TEST_SUITE_P(
    Steps, DamageTest,
    testing::ValuesIn(std::vector<DamageCase>{
        {"NothingHappens", {Nothing(), Leave()}},
        {"HoverAButtonThenATab", {MoveOnto("ButMouse", 1), MoveOnto("TabMouse", 1)}},
        {"PressAndReleaseAButton", {MoveOnto("ButMouse", 1), Press(), Release()}},
        {"ClickTheOtherTab",
         {MoveOnto("TabMouse", 1), Press(false), Release(), MoveOnto("TabMouse", 0), Press(false),
          Release()}},
        {"TooltipComesDue",
         {MoveOnto("ButMouse", 1), Wait(499, false), Wait(1, true), MoveOnto("TabMouse", 1)}},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(EmbeddedRibbonTest, AHoverWritesOnlyPartOfTheRibbon) {
  EmbeddedRibbon host(kWidth);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  std::vector<uint8_t> pixels = Buffer(host);
  // The first render clears the debt of a new host; without it the one measured below would cover
  // the whole ribbon.
  RenderInto(host, pixels);
  MoveOnto("ButMouse", 1).run(host);
  int area = 0;
  // Overlapping rectangles are counted twice, so the sum can only overstate the pixels touched.
  // The limit is a quarter of the ribbon, 635 * 116 / 4 = 18,415 pixels.
  for (const PixelRect& r : RenderInto(host, pixels)) area += r.width * r.height;
  EXPECT_GT(area, 0);
  EXPECT_LT(area, kWidth * 116 / 4);
}

// The host hears of the new height while it is already the one PixelHeight() gives, and the
// next Render writes the strip alone, at every scale.
class MinimizeTest : public EmbeddedRibbonTest, public testing::WithParamInterface<double> {};

TEST_P(MinimizeTest, TheHeightFollowsAndTheHostIsTold) {
  const double scale = GetParam();
  // The width is given in buffer pixels and is not multiplied here, so at scale 2 the ribbon is
  // half as wide in the design. Only heights are checked.
  EmbeddedRibbon host(kWidth, scale);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  std::vector<uint8_t> pixels = Buffer(host);
  RenderInto(host, pixels);
  std::vector<int> told;
  // The event gives the height in twips. At scale 2 a minimized ribbon reports 360, and 360 / 15 *
  // 2 = 48 must already be what PixelHeight() answers inside the handler, so that a host can
  // resize its surface from there.
  host.Ribbon().SizeChanged = [&](float, float height) {
    told.push_back(static_cast<int>(height));
    EXPECT_EQ(host.PixelHeight(), static_cast<int>(height / 15 * scale));
  };
  host.Ribbon().SetMinimized(true);
  host.Ribbon().SetMinimized(true);  // already: nothing to tell
  EXPECT_EQ(host.PixelHeight(), static_cast<int>(24 * scale));
  // The height has changed, so the old buffer no longer fits the host; the rectangles below must
  // stay inside the new, lower one.
  pixels = Buffer(host);
  for (const PixelRect& r : RenderInto(host, pixels)) {
    EXPECT_LE(r.y + r.height, host.PixelHeight());
  }
  host.Ribbon().SetMinimized(false);
  EXPECT_EQ(host.PixelHeight(), static_cast<int>(116 * scale));
  // Three calls but two entries: 360 twips for the minimized strip of 24 pixels, then 1740 for the
  // full 116. The repeated SetMinimized(true) adds none.
  EXPECT_EQ(told, (std::vector<int>{360, 1740}));
}

INSTANTIATE_TEST_SUITE_P(Scales, MinimizeTest, testing::Values(1.0, 2.0));

TEST_F(EmbeddedRibbonTest, AResizeWritesEverythingAtTheNewWidth) {
  EmbeddedRibbon host(kWidth);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  std::vector<uint8_t> pixels = Buffer(host);
  RenderInto(host, pixels);
  // One width above the starting 635 and one below it. In both cases a single rectangle must cover
  // the new area, since a resized buffer holds nothing worth keeping.
  for (int width : {900, 200}) {
    host.Resize(width);
    pixels = Buffer(host);
    EXPECT_EQ(RenderInto(host, pixels), (std::vector<PixelRect>{{0, 0, width, 116}})) << width;
  }
}

TEST_F(EmbeddedRibbonTest, AScaleChangeKeepsTheDesignWidthAndWritesEverything) {
  EmbeddedRibbon host(kWidth);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  std::vector<uint8_t> pixels = Buffer(host);
  RenderInto(host, pixels);
  // SetScale keeps the ribbon at 9525 twips and lets the buffer grow: 635 becomes 1270 pixels and
  // 116 becomes 232. Resize works the other way, keeping the scale and changing the twips.
  host.SetScale(2);
  EXPECT_EQ(host.PixelWidth(), 2 * kWidth);
  EXPECT_EQ(host.PixelHeight(), 232);
  EXPECT_FLOAT_EQ(host.Ribbon().Width(), kWidth * 15);
  pixels = Buffer(host);
  EXPECT_EQ(RenderInto(host, pixels), (std::vector<PixelRect>{{0, 0, 2 * kWidth, 232}}));
}

// Every caption is measured as at 1x, however the scale was given, so that the layout in twips
// is the same on every screen.
void ExpectCaptionsMeasuredAtOneX(const ZelRibbon& ribbon, double scale) {
  // Looks past the public views at the label elements themselves, and compares each width with a
  // fresh measurement of the same font and text that is given no scale.
  const RibbonElements& e = ElementsOf(ribbon);
  ui::TextMeasurer& measurer = ui::SystemTextMeasurer();
  for (const ui::LabelFamily* family : {&e.Tab_caption, &e.Cat_Caption, &e.Button_Caption}) {
    for (int i : family->LoadedIndexes()) {
      if (i == 0) continue;
      const ui::LabelElement& label = (*family)(i);
      // Only a label that sizes itself takes its width from its text; for the others the width
      // says nothing about how the text was measured.
      if (!label.AutoSize()) continue;
      EXPECT_FLOAT_EQ(label.Width(), measurer.Measure(label.GetFont(), label.Caption()).width)
          << family->Name() << "(" << i << ") \"" << label.Caption() << "\" at " << scale;
    }
  }
}

TEST_F(EmbeddedRibbonTest, CaptionsAreMeasuredAsAtOneXAtTheScaleGivenAtConstructionOrLater) {
  for (double scale : {1.25, 1.5, 2.0}) {
    // Widths are cut to whole pixels: 635 * 1.25 = 793.75 gives 793, and 635 * 1.5 = 952.5 gives
    // 952.
    EmbeddedRibbon built(static_cast<int>(kWidth * scale), scale);
    FillLikeTheDemo(built.Ribbon(), icons_, true);
    ExpectCaptionsMeasuredAtOneX(built.Ribbon(), scale);

    // Here the captions are laid out at scale 1 before the scale changes, so a SetScale that
    // measured them again at the new density would show. Going back to 1 checks that no trace of
    // the higher scale stays behind.
    EmbeddedRibbon rescaled(kWidth);
    FillLikeTheDemo(rescaled.Ribbon(), icons_, true);
    rescaled.SetScale(scale);
    ExpectCaptionsMeasuredAtOneX(rescaled.Ribbon(), scale);
    rescaled.SetScale(1);
    ExpectCaptionsMeasuredAtOneX(rescaled.Ribbon(), 1);
  }
}

// --- input and events

class PointerTest : public EmbeddedRibbonTest, public testing::WithParamInterface<double> {};

// At scale 2 the pointer comes in the buffer's pixels, twice the design's.
TEST_P(PointerTest, PointerCallsRaiseTheEventsBeforeReturning) {
  const double scale = GetParam();
  EmbeddedRibbon host(static_cast<int>(kWidth * scale), scale);
  std::vector<std::string> events;
  // The handlers write straight into events, and no render or wait follows the pointer calls, so
  // an event that was put off until later would be missing from the list.
  host.Ribbon().ButtonClick = [&](const std::string& id, const std::string& caption) {
    events.push_back("ButtonClick " + id + " " + caption);
  };
  host.Ribbon().TabClick = [&](const std::string& id, const std::string& caption) {
    events.push_back("TabClick " + id + " " + caption);
  };
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  // ButMouse 2 is the demo's button with id 1, which shows that an index in the family and a
  // button's id are separate things. The tab's click comes last, because it changes the tab shown.
  for (const Step& s :
       {MoveOnto("ButMouse", 2), Press(), Release(), MoveOnto("TabMouse", 1), Press(), Release()}) {
    s.run(host);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"ButtonClick 1 SALIDA", "TabClick 9 EXTRA"}));
  EXPECT_EQ(host.Ribbon().CurrentTab(), "9");
}

// Names a case by its scale instead of its position. GoogleTest wants these names unique within
// the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scales, PointerTest, testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1 ? "AtOne" : "AtTwo"; });

// A drop-down menu under a button: ButtonDropDown's rectangle is in the design's pixels and
// the host needs it in the buffer's, rounded outward wherever the scale splits a pixel.
struct BufferRectCase {
  const char* name;
  double scale;
  PixelRect design;
  PixelRect buffer;
};
void PrintTo(const BufferRectCase& c, std::ostream* out) { *out << c.name; }

class ToBufferPixelsTest : public testing::TestWithParam<BufferRectCase> {};

TEST_P(ToBufferPixelsTest, CoversTheDesignRectangle) {
  const BufferRectCase& c = GetParam();
  // Only the scale matters to the mapping, so the host gets no tabs or buttons. It is const to
  // hold ToBufferPixels to being a plain query.
  const EmbeddedRibbon host(static_cast<int>(kWidth * c.scale), c.scale);
  EXPECT_EQ(host.ToBufferPixels(c.design), c.buffer);
}

// Edges are mapped rather than sizes. For {2, 2, 3, 1} at 1.5 the left and top come to exactly 3,
// the right edge is 5 * 1.5 = 7.5 and goes up to 8, and the bottom is 3 * 1.5 = 4.5 and goes up to
// 5, which makes the box 5 wide and 2 high.
INSTANTIATE_TEST_SUITE_P(
    Scales, ToBufferPixelsTest,
    testing::ValuesIn(std::vector<BufferRectCase>{
        {"AtOneUnchanged", 1, {3, 5, 7, 9}, {3, 5, 7, 9}},
        {"AtOneAndAHalfEvenEdges", 1.5, {10, 20, 30, 40}, {15, 30, 45, 60}},
        // 4.5 and 7.5 round down, 15 and 21 are whole: the box grows to hold the half pixels.
        {"AtOneAndAHalfOddEdgesRoundOutward", 1.5, {3, 5, 7, 9}, {4, 7, 11, 14}},
        {"AtOneAndAHalfOddWidthFromAnEvenEdge", 1.5, {2, 2, 3, 1}, {3, 3, 5, 2}},
        {"AtTwoDoubled", 2, {3, 5, 7, 9}, {6, 10, 14, 18}},
    }),
    [](const testing::TestParamInfo<BufferRectCase>& info) {
      return std::string(info.param.name);
    });

class DropDownRectTest : public EmbeddedRibbonTest, public testing::WithParamInterface<double> {};

// The rectangle the event gives, mapped, holds the point the pointer pressed in the buffer.
TEST_P(DropDownRectTest, TheMappedRectangleHoldsThePressedPoint) {
  const double scale = GetParam();
  EmbeddedRibbon host(static_cast<int>(kWidth * scale), scale);
  ZelRibbon& r = host.Ribbon();
  r.SetTheme(0);
  r.SetImageList(&icons_);
  r.AddTab("1", "HOME");
  r.AddCat("1", "1", "EDIT", false);
  r.AddButton("menu", "1", "MENU", 7, true);
  // Splitting gives the button a lower part that raises ButtonDropDown, the event whose rectangle
  // is under test.
  r.SetButtonSplit("menu", true);
  r.Refresh();
  std::vector<PixelRect> rects;
  r.ButtonDropDown = [&](const std::string&, const std::string&, const PixelRect& rect) {
    rects.push_back(rect);
  };
  const ElementView hit = r.Elements().ButMouse(1);
  const int x = static_cast<int>((hit.Left() + hit.Width() / 2) / 15 * scale);
  // Two design pixels above the button's bottom edge, so the press falls in the drop-down part and
  // not in the upper part of the split button.
  const int y = static_cast<int>(((hit.Top() + hit.Height()) / 15 - 2) * scale);
  host.PointerMove(x, y);
  host.PointerDown(MouseButton::kLeft);
  host.PointerUp(MouseButton::kLeft);
  ASSERT_EQ(rects.size(), 1u);
  const PixelRect mapped = host.ToBufferPixels(rects[0]);
  // The right and bottom edges lie outside the box, so the point must be strictly less than them.
  EXPECT_TRUE(mapped.x <= x && x < mapped.x + mapped.width && mapped.y <= y &&
              y < mapped.y + mapped.height)
      << mapped.x << "," << mapped.y << " " << mapped.width << "x" << mapped.height;
  // Rounding outward can only enlarge the box, so it is never smaller than the design's size times
  // the scale.
  EXPECT_GE(mapped.width, rects[0].width * scale);
  EXPECT_GE(mapped.height, rects[0].height * scale);
  EXPECT_LE(mapped.y + mapped.height, host.PixelHeight());
}

// 1, 1.5 and 2 are exact in binary, so comparing the parameter with == picks the right name.
INSTANTIATE_TEST_SUITE_P(Scales, DropDownRectTest, testing::Values(1.0, 1.5, 2.0),
                         [](const testing::TestParamInfo<double>& info) {
                           return info.param == 1     ? std::string("AtOne")
                                  : info.param == 1.5 ? std::string("AtOneAndAHalf")
                                                      : std::string("AtTwo");
                         });

TEST_F(EmbeddedRibbonTest, KeysReachTheRibbon) {
  EmbeddedRibbon host(kWidth);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  // The mode is read after both halves of the key stroke, as a host would forward them from its
  // own key events.
  host.KeyDown(Key::kF10);
  host.KeyUp(Key::kF10);
  EXPECT_EQ(host.Ribbon().KeyMode(), KeyboardMode::kKeyTips);
}

TEST_F(EmbeddedRibbonTest, TooltipShowsAfterItsDelayInsideTheRibbon) {
  EmbeddedRibbon host(kWidth);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  MoveOnto("ButMouse", 1).run(host);
  // The delay is tested from both sides: nothing at 499 ms and the tooltip at 500. Time moves only
  // by these calls, so the test does not depend on the real clock.
  host.AdvanceTime(499);
  EXPECT_FALSE(host.Tooltip());
  host.AdvanceTime(1);
  const std::optional<TooltipInfo> tip = host.Tooltip();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->text, "Log in");
  EXPECT_TRUE(tip->x >= 0 && tip->x < host.PixelWidth() && tip->y >= 0 &&
              tip->y < host.PixelHeight());
  // A press takes the tooltip away at once, with no more time passing.
  host.PointerDown(MouseButton::kLeft);
  EXPECT_FALSE(host.Tooltip());
}

// What Tooltip() reports is what the buffer shows: the box's border on its rectangle's edges,
// inside the buffer, and a rich tooltip's description beside its text.
TEST_F(EmbeddedRibbonTest, TooltipReportsTheBoxDrawnAndARichOnesDescription) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    EmbeddedRibbon host(kWidth, scale);
    FillLikeTheDemo(host.Ribbon(), icons_, true);
    // The table of ids counts this button as 0 while the ButMouse family counts it as 1. Its text
    // was set by FillLikeTheDemo, and the description is added to the same button here.
    const std::string id = host.Ribbon().Tables().ButID[0];
    host.Ribbon().SetButtonToolTipDescription(id, "Opens a session for the user chosen");
    host.Ribbon().Refresh();
    MoveOnto("ButMouse", 1).run(host);
    host.AdvanceTime(500);
    const std::optional<TooltipInfo> tip = host.Tooltip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text, "Log in");
    EXPECT_EQ(tip->description, "Opens a session for the user chosen");
    const PixelRect r = tip->rect;
    EXPECT_EQ(r.x, tip->x);
    EXPECT_EQ(r.y, tip->y);
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= host.PixelWidth() &&
                r.y + r.height <= host.PixelHeight());
    std::vector<uint8_t> buffer = Buffer(host);
    RenderInto(host, buffer);
    const int stride = host.PixelWidth() * 4;
    // Reads a pixel back from the RGBA bytes as one colour value; alpha is left out of the
    // comparison.
    const auto pixel = [&](int x, int y) {
      const uint8_t* p = &buffer[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4];
      return ui::Rgb(p[0], p[1], p[2]);
    };
    const uint32_t border = pixel(r.x, r.y);
    // The other three corners and the middle of the top edge must have the colour of the top left
    // corner. If the reported rectangle were shifted or of the wrong size, some of these points
    // would fall on the fill or on the ribbon.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{r.x + r.width - 1, r.y},
                                          {r.x, r.y + r.height - 1},
                                          {r.x + r.width - 1, r.y + r.height - 1},
                                          {r.x + r.width / 2, r.y}}) {
      EXPECT_EQ(pixel(x, y), border) << x << "," << y;
    }
    const int thickness = static_cast<int>(scale);  // one pixel of the design
    // At scale 2 the border is two rows thick: row r.y + 1 still has its colour, and row r.y + 2
    // is already the fill.
    EXPECT_EQ(pixel(r.x + r.width / 2, r.y + thickness - 1), border);
    EXPECT_NE(pixel(r.x + r.width / 2, r.y + thickness), border) << "the fill inside the border";
  }
}

// A host may pass any amount of time: the clock stops at its end rather than wrapping round,
// and the tooltip that came due on the way still shows.
struct LongWaitCase {
  std::string name;
  std::vector<int64_t> waits;
};
void PrintTo(const LongWaitCase& c, std::ostream* out) { *out << c.name; }

class LongWaitTest : public EmbeddedRibbonTest, public testing::WithParamInterface<LongWaitCase> {};

TEST_P(LongWaitTest, TheClockStopsAtItsEnd) {
  EmbeddedRibbon host(kWidth);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  MoveOnto("ButMouse", 1).run(host);
  // The waits add up on one clock. A plain signed sum past the largest int64_t is undefined in
  // C++, and a wrapped one would put the clock before the moment the tooltip came due.
  for (int64_t ms : GetParam().waits) host.AdvanceTime(ms);
  const std::optional<TooltipInfo> tip = host.Tooltip();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->text, "Log in");
  std::vector<uint8_t> buffer = Buffer(host);
  // Nothing has been rendered yet in this test, so this is the first full render, made with the
  // clock already at its end.
  EXPECT_FALSE(RenderInto(host, buffer).empty());
}

constexpr int64_t kEndOfTime = std::numeric_limits<int64_t>::max();

// The sums go past the end in different ways. The end less 1, plus 2, passes it by one. Half the
// end plus 1 is 2^62, so two of those also pass it by one, and the third is added to a clock that
// has already stopped.
INSTANTIATE_TEST_SUITE_P(Waits, LongWaitTest,
                         testing::ValuesIn(std::vector<LongWaitCase>{
                             {"TheLargestTwice", {kEndOfTime, kEndOfTime}},
                             {"TheLargestThenASecond", {kEndOfTime, 1000}},
                             {"ASecondThenTheLargest", {1000, kEndOfTime}},
                             {"OneShortOfTheEndThenTwo", {kEndOfTime - 1, 2}},
                             {"MoreThanHalfThreeTimes",
                              {kEndOfTime / 2 + 1, kEndOfTime / 2 + 1, kEndOfTime / 2 + 1}},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(EmbeddedRibbonTest, NeedsRenderIsCalledOncePerChangeUntilTheRender) {
  EmbeddedRibbon host(kWidth);
  int calls = 0;
  host.SetNeedsRender([&] { ++calls; });
  // Filling changes the ribbon many times, but the callback runs only for the first change, since
  // the host already knows that it must render.
  FillLikeTheDemo(host.Ribbon(), icons_, true);  // the host's own calls change the ribbon
  EXPECT_EQ(calls, 1);
  std::vector<uint8_t> pixels = Buffer(host);
  RenderInto(host, pixels);
  // The second render has nothing to write; neither it nor the one before may ask for another.
  RenderInto(host, pixels);
  EXPECT_EQ(calls, 1);
  MoveOnto("ButMouse", 1).run(host);
  // The two moves come with no render between them and so add one call, taking the count from 1 to
  // 2.
  MoveOnto("TabMouse", 1).run(host);
  EXPECT_EQ(calls, 2);
  RenderInto(host, pixels);
  // The pointer leaves after a render and nothing needs redrawing, so the count stays.
  // InvalidateAll below counts as a change although the ribbon itself is the same.
  host.PointerLeave();
  EXPECT_EQ(calls, 2);
  host.InvalidateAll();
  EXPECT_EQ(calls, 3);
}

TEST_F(EmbeddedRibbonTest, ASavedPropertySetIsRestored) {
  PropertyBag saved;
  saved.Write("Theme", Variant(2), Variant(0));
  saved.Write("ButtonCenter", Variant(true), Variant(false));
  // The saved values are applied during construction, so they can be read back with no further
  // call.
  EmbeddedRibbon host(kWidth, saved);
  EXPECT_EQ(host.Ribbon().Theme(), 2);
  EXPECT_TRUE(host.Ribbon().ButtonCenter().ToBool());

  PropertyBag bad;
  // The text cannot be read as a Boolean. The error comes out of the constructor, so no
  // half-restored ribbon is left to use.
  bad.Write("ButtonCenter", Variant("perhaps"), Variant(false));
  try {
    EmbeddedRibbon refused(kWidth, bad);
    ADD_FAILURE() << "a ButtonCenter that is no Boolean was taken";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrTypeMismatch);
  }
}

// --- refusals: error 5, nothing written, nothing changed

struct RefusalCase {
  std::string name;
  // The call gets a buffer of the right size for the host; cases that do not render leave it
  // alone.
  std::function<void(EmbeddedRibbon&, std::vector<uint8_t>&)> call;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public EmbeddedRibbonTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RaisesErrorFiveAndChangesNothing) {
  EmbeddedRibbon host(100);
  FillLikeTheDemo(host.Ribbon(), icons_, true);
  std::vector<uint8_t> pixels = Buffer(host);
  // Pays off everything the new host owes. The last check relies on it: a render that writes
  // nothing then proves that the refused call marked nothing as changed.
  RenderInto(host, pixels);
  // Filled with 0xAB so that a single byte written before the refusal shows up in the comparison
  // below.
  std::vector<uint8_t> untouched = Buffer(host, 0xAB);
  try {
    GetParam().call(host, untouched);
    ADD_FAILURE() << "accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrInvalidArgument);
    EXPECT_EQ(e.Source(), "ZelRibbon.EmbeddedRibbon");
  }
  EXPECT_TRUE(untouched == Buffer(host, 0xAB)) << "something was written";
  EXPECT_EQ(host.PixelWidth(), 100);
  EXPECT_TRUE(RenderInto(host, pixels).empty()) << "something changed";
}

// The host is 100 pixels wide, so a row needs 400 bytes and the short stride is 399, the nearest
// value that must be refused. The casts make enum values that the host has to turn down at run
// time, since the compiler lets them through.
INSTANTIATE_TEST_SUITE_P(
    Calls, RefusalTest,
    testing::ValuesIn(std::vector<RefusalCase>{
        {"NullBuffer",
         [](EmbeddedRibbon& h, auto&) {
           h.Render(nullptr, h.PixelWidth() * 4, PixelFormat::kRGBA8888);
         }},
        {"StrideBelowTheWidth",
         [](EmbeddedRibbon& h, auto& b) {
           h.Render(b.data(), h.PixelWidth() * 4 - 1, PixelFormat::kRGBA8888);
         }},
        {"NegativeStride",
         [](EmbeddedRibbon& h, auto& b) {
           h.Render(b.data(), -h.PixelWidth() * 4, PixelFormat::kBGRA8888);
         }},
        {"UnknownFormat",
         [](EmbeddedRibbon& h, auto& b) {
           h.Render(b.data(), h.PixelWidth() * 4, static_cast<PixelFormat>(7));
         }},
        {"PressOfNoButton", [](EmbeddedRibbon& h, auto&) { h.PointerDown(MouseButton::kNone); }},
        {"ReleaseOfTwoButtons",
         [](EmbeddedRibbon& h, auto&) { h.PointerUp(static_cast<MouseButton>(3)); }},
        {"TimeGoingBack", [](EmbeddedRibbon& h, auto&) { h.AdvanceTime(-1); }},
        {"ResizeToZero", [](EmbeddedRibbon& h, auto&) { h.Resize(0); }},
        {"ResizePastTheWidest",
         [](EmbeddedRibbon& h, auto&) { h.Resize(EmbeddedRibbon::kMaxWidth + 1); }},
    }),
    [](const auto& info) { return info.param.name; });

struct CreationCase {
  std::string name;
  int width;
  double scale;
};
void PrintTo(const CreationCase& c, std::ostream* out) { *out << c.name; }

class CreationRefusalTest : public testing::TestWithParam<CreationCase> {};

TEST_P(CreationRefusalTest, RaisesErrorFive) {
  try {
    // The constructor itself must raise, so getting past this line is already the failure.
    EmbeddedRibbon host(GetParam().width, GetParam().scale);
    ADD_FAILURE() << "accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrInvalidArgument);
  }
}

// Each case pairs one bad argument with an ordinary one, so it is clear which was refused. The NaN
// needs its own case because it compares false with everything, and a test such as scale < 1 ||
// scale > 4 would let it pass.
INSTANTIATE_TEST_SUITE_P(Arguments, CreationRefusalTest,
                         testing::ValuesIn(std::vector<CreationCase>{
                             {"ZeroWidth", 0, 1.0},
                             {"NegativeWidth", -5, 1.0},
                             {"TooWide", EmbeddedRibbon::kMaxWidth + 1, 1.0},
                             {"ScaleBelowOne", 640, 0.5},
                             {"ScaleAboveFour", 640, 4.5},
                             {"ScaleNotANumber", 640, std::nan("")},
                         }),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zel
