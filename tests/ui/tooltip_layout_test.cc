// Where a tooltip box goes for an item of a control in a frame, and how its text breaks.
#include "ui/window/tooltip_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ui/text/text_shaper.h"

namespace zel::ui {

// Lives outside the unnamed namespace, next to PixelBox, so that GoogleTest finds it. The closing
// parenthesis shows that x1 and y1 lie just past the box.
static void PrintTo(const PixelBox& r, std::ostream* os) {
  *os << "[" << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << ")";
}

namespace {

// Pixels left free between the tip and whatever it is placed under or above.
constexpr int kGap = 2;

struct PlaceCase {
  const char* name;
  int width, height;  // the box
  // The item's box first, then the box of the control that holds it.
  TooltipAnchor anchor;
  int frame_width, frame_height;
  PixelBox expected;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceTooltipTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTooltipTest, PutsTheBoxWhereItFits) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlaceTooltip(c.width, c.height, c.anchor, c.frame_width, c.frame_height, kGap),
            c.expected);
}

// A ribbon 116 px high across a 400 px window; its button from x 50 to 90, y 30 to 90.
constexpr PixelBox kButton{50, 30, 90, 90};
constexpr PixelBox kRibbon{0, 0, 400, 116};

// The cases follow an order of preference: under the control, above it, under the item, above the
// item. Under the ribbon the tip starts at 116 + 2 = 118 and ends at 138, which a frame 138 high
// just holds. Above a ribbon starting at 100 it starts at 100 - 2 - 20 = 78. Sideways it begins at
// the item's left edge, but an item at 350 would push a 100 px tip to 450, so it slides back to
// 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceTooltipTest,
    testing::ValuesIn(std::vector<PlaceCase>{
        {"UnderTheRibbon", 100, 20, {kButton, kRibbon}, 400, 300, {50, 118, 150, 138}},
        {"JustFitsUnder", 100, 20, {kButton, kRibbon}, 400, 138, {50, 118, 150, 138}},
        {"AboveTheRibbonWithNoRoomUnder",
         100,
         20,
         {{50, 130, 90, 190}, {0, 100, 400, 216}},
         400,
         216,
         {50, 78, 150, 98}},
        {"UnderTheItemWhenTheRibbonFillsTheFrame",
         100,
         20,
         {kButton, kRibbon},
         400,
         116,
         {50, 92, 150, 112}},
        {"AboveTheItemWhenNothingElseFits",
         100,
         30,
         {{50, 60, 90, 100}, kRibbon},
         400,
         116,
         {50, 28, 150, 58}},
        {"SlidLeftAtTheRightEdge",
         100,
         20,
         {{350, 30, 390, 90}, kRibbon},
         400,
         300,
         {300, 118, 400, 138}},
        {"TopLeftWhenLargerThanTheFrame", 500, 400, {kButton, kRibbon}, 400, 300, {0, 0, 500, 400}},
    }),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

int Width(const Font& font, const std::string& line) { return ShapeText(font, line)->WidestPx(); }

TEST(WrapTextTest, BreaksAtSpacesWithinTheWidth) {
  const Font font;
  const std::string text =
      "Puts what the clipboard holds where the cursor is, keeping its formatting";
  // Measured from the expected first line itself, so that line fits exactly whatever font is
  // installed, and a wrap that breaks too early or too late shows up below.
  const int max = Width(font, "Puts what the clipboard holds");
  const std::vector<std::string> lines = WrapText(font, text, max);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(Width(font, line), max) << line;
    EXPECT_FALSE(line.empty());
    // Joins with single spaces, the ones the wrapping took out at the breaks, so the result equals
    // the input only if nothing else changed.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text) << "no word lost, moved or cut";
  EXPECT_EQ(lines.front(), "Puts what the clipboard holds") << "as much as fits on a line";
}

TEST(WrapTextTest, KeepsAWordWiderThanTheLineWholeAndHonoursLineBreaks) {
  const Font font;
  // Five pixels is too narrow for either word. Each one still gets a line of its own instead of
  // being cut.
  EXPECT_EQ(WrapText(font, "Inconceivably long", 5),
            (std::vector<std::string>{"Inconceivably", "long"}));
  // At 1000 px the text would fit on one line, so the break can come only from the CR LF.
  EXPECT_EQ(WrapText(font, "One\r\nTwo", 1000), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(WrapText(font, "Short", 1000), std::vector<std::string>{"Short"});
}

}  // namespace
}  // namespace zel::ui
