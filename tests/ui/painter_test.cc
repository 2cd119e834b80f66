/*
 * Runs short sequences of painter calls on an 8 x 6 frame and compares the pixels they ink with
 * one expected rectangle. Each case brings its calls as a function; the parameterised test gives
 * it a new frame and painter, then scans the frame for the ink colour. Origin, clip and saved
 * states are thus judged by where ink lands, not by asking the painter. The last test reads the
 * clip back directly, both from the origin and in frame pixels.
 */
#include "ui/render/painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ui/render/framebuffer.h"

namespace zel::ui {
namespace {

// The scan looks for exactly this value, so it relies on a new frame not being filled with it;
// otherwise untouched pixels would count as ink.
constexpr uint32_t kInk = 0xFFFFFFFFu;

// The smallest rectangle holding every inked pixel, and whether the ink fills all of it.
struct Inked {
  PixelBox box;
  bool solid = true;
};

// The box grows by one-pixel boxes with exclusive right and bottom edges: pixel (2, 3) adds {2, 3,
// 3, 4}. This needs a default PixelBox to add nothing to a union.
Inked InkedArea(const Framebuffer& frame) {
  Inked inked;
  int count = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      if (frame.At(x, y) != kInk) continue;
      inked.box = inked.box.Union({x, y, x + 1, y + 1});
      ++count;
    }
  }
  // A hole or a missing corner leaves the bounding box as it is but lowers the count: three inked
  // pixels in a 2 x 2 box give 3 against 4.
  inked.solid = count == inked.box.Width() * inked.box.Height();
  return inked;
}

struct StateCase {
  std::string name;
  std::function<void(Painter&)> steps;  // ends by filling something with kInk
  // In frame pixels, whatever origin the steps leave behind.
  PixelBox inked;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StateCase.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class PainterStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(PainterStateTest, InksExactlyTheExpectedPixels) {
  Framebuffer frame(8, 6);
  Painter painter(frame);
  GetParam().steps(painter);
  const Inked inked = InkedArea(frame);
  EXPECT_EQ(inked.box, GetParam().inked);
  EXPECT_TRUE(inked.solid);
}

// Reaches far past the frame on every side, so only the clip or the frame edge can cut a fill with
// it, and the ink shows the whole drawable area.
const PixelBox kAll{-100, -100, 100, 100};

INSTANTIATE_TEST_SUITE_P(Cases, PainterStateTest,
                         ::testing::Values(StateCase{"FreshPainterDrawsAtFramePixels",
                                                     [](Painter& p) {
                                                       p.Fill({1, 1, 3, 4}, kInk);
                                                     },
                                                     {1, 1, 3, 4}},
                                           StateCase{"FillIsKeptInsideTheFrame",
                                                     [](Painter& p) { p.Fill(kAll, kInk); },
                                                     {0, 0, 8, 6}},
                                           StateCase{"TranslateMovesWhatIsDrawn",
                                                     [](Painter& p) {
                                                       p.Translate(2, 1);
                                                       // Moves add up: (2, 1) and (1, 1) put the origin at
                                                       // (3, 2), where the 2 x 2 fill starts.
                                                       p.Translate(1, 1);
                                                       p.Fill({0, 0, 2, 2}, kInk);
                                                     },
                                                     {3, 2, 5, 4}},
                                           StateCase{
                                               "ClipIsGivenFromTheOriginAndStaysWhereItWasPut",
                                               [](Painter& p) {
                                                 p.Translate(2, 2);
                                                 p.ClipTo({0, 0, 2, 3});
                                                 // The clip was set at origin (2, 2) and so covers
                                                 // {2, 2, 4, 5} of the frame. If it moved with the
                                                 // origin, the ink would be at {0, 0, 2, 3}.
                                                 p.Translate(-2, -2);
                                                 p.Fill(kAll, kInk);
                                               },
                                               {2, 2, 4, 5}},
                                           StateCase{"ClipOnlyNarrows",
                                                     [](Painter& p) {
                                                       p.ClipTo({0, 0, 3, 3});
                                                       // The two clips intersect to {1, 1, 3, 3}; replacing
                                                       // the first would let the ink reach {1, 1, 6, 6}.
                                                       p.ClipTo({1, 1, 6, 6});
                                                       p.Fill(kAll, kInk);
                                                     },
                                                     {1, 1, 3, 3}},
                                           StateCase{"SaverPutsOriginAndClipBack",
                                                     [](Painter& p) {
                                                       p.ClipTo({1, 0, 8, 6});
                                                       {
                                                         Painter::Saver saver(p);
                                                         p.Translate(4, 4);
                                                         p.ClipTo({0, 0, 1, 1});
                                                       }
                                                       // The outer clip starts at column 1 and cuts the
                                                       // left pixel off this fill, which shows that the
                                                       // earlier clip came back and was not merely dropped.
                                                       p.Fill({0, 1, 2, 2}, kInk);
                                                     },
                                                     {1, 1, 2, 2}},
                                           StateCase{"NestedSaversUnwindOneLevelEach",
                                                     [](Painter& p) {
                                                       Painter::Saver outer(p);
                                                       p.Translate(1, 1);
                                                       {
                                                         Painter::Saver inner(p);
                                                         p.Translate(3, 3);
                                                       }
                                                       // Only the inner saver has ended here, so the origin
                                                       // is (1, 1): neither the inner (4, 4) nor the
                                                       // initial (0, 0).
                                                       p.Fill({0, 0, 1, 1}, kInk);
                                                     },
                                                     {1, 1, 2, 2}},
                                           StateCase{"RestoreWithNothingSavedKeepsTheState",
                                                     [](Painter& p) {
                                                       p.Translate(2, 0);
                                                       p.Restore();
                                                       p.Fill({0, 0, 1, 1}, kInk);
                                                     },
                                                     {2, 0, 3, 1}},
                                           StateCase{"ResetForgetsOriginClipAndSavedStates",
                                                     [](Painter& p) {
                                                       p.Save();
                                                       p.Translate(5, 5);
                                                       p.ClipTo({0, 0, 1, 1});
                                                       p.Reset();
                                                       // Comes after Reset on purpose: it must leave the
                                                       // origin and clip as Reset set them.
                                                       p.Restore();
                                                       p.Fill({0, 0, 1, 1}, kInk);
                                                     },
                                                     {0, 0, 1, 1}}));

TEST(PainterTest, ClipReadsBackFromTheOrigin) {
  Framebuffer frame(8, 6);
  Painter painter(frame);
  painter.Translate(3, 2);
  // With the origin at (3, 2) this is {2, 1, 5, 4} in the frame, so the same clip has two
  // readings.
  painter.ClipTo({-1, -1, 2, 2});
  EXPECT_EQ(painter.Clip(), (PixelBox{-1, -1, 2, 2}));
  EXPECT_EQ(painter.FrameClip(), (PixelBox{2, 1, 5, 4}));
  // Lands at {7, 6, 8, 7} in the frame, which does not meet the first clip, so nothing is left to
  // draw in.
  painter.ClipTo({4, 4, 5, 5});
  EXPECT_TRUE(painter.ClipEmpty());
}

}  // namespace
}  // namespace zel::ui
