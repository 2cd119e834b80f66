// A frame past its limit is refused before it is allocated, and the frame drawn before stays
// as it was, whether the form grew or its scale did.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/core/user_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/render/framebuffer.h"
#include "ui/render/renderer.h"

namespace zel::ui {
namespace {

// Asks for frames of many sizes, first from a Framebuffer directly and then through a Renderer
// that sizes its frame from a form and a scale. Where a size is refused, the tests compare width,
// height and every pixel with the values from before, since a resize that failed halfway would
// leave these out of step. The renderer tests then shrink the form and draw again, to show that a
// refusal doesn't leave the renderer stuck.
struct FrameCase {
  const char* name;
  int width;
  int height;
  bool fits;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FramebufferLimitTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramebufferLimitTest, RefusesPastTheLimitAndKeepsItsPixels) {
  const FrameCase& c = GetParam();
  Framebuffer frame(3, 2);
  frame.Fill(frame.Bounds(), 0xFF123456u);
  if (c.fits) {
    frame.Resize(c.width, c.height);
    // A negative width is taken as 0, so -5 by 100000000 holds no pixels and fits however tall it
    // is.
    EXPECT_EQ(frame.Width(), std::max(c.width, 0));
    return;
  }
  try {
    frame.Resize(c.width, c.height);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrInvalidArgument);
    EXPECT_NE(e.Description().find("256 MiB"), std::string::npos) << e.Description();
  }
  EXPECT_EQ(frame.Width(), 3);
  EXPECT_EQ(frame.Height(), 2);
  // The frame is 3 by 2, so all six pixels must still have the fill colour.
  EXPECT_EQ(frame.Pixels(), std::vector<uint32_t>(6, 0xFF123456u));
}

// At four bytes a pixel, 256 MiB is 8192 * 8192 pixels. OneRowPast and WideAndLow each exceed that
// by 32 KiB and 128 KiB. 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, so the product has to
// be formed in a wider type to be refused.
INSTANTIATE_TEST_SUITE_P(Sizes, FramebufferLimitTest,
                         ::testing::Values(FrameCase{"Small", 640, 116, true},
                                           FrameCase{"NegativeCountsAsNothing", -5, 100000000,
                                                     true},
                                           FrameCase{"OneRowPast", 8192, 8193, false},
                                           FrameCase{"WideAndLow", 32768, 2049, false},
                                           FrameCase{"ProductPastIntRange", 65536, 65536, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The form's frame is sized at Render: a form grown past the limit, or drawn at a scale that
// takes it there, is refused there, and the last frame is what the window still shows.
struct GrowCase {
  const char* name;
  // Only changes the form or the scale; the refusal is expected from the Render that follows.
  std::function<void(Form&, Renderer&)> grow;
};

void PrintTo(const GrowCase& c, std::ostream* os) { *os << c.name; }

class RendererLimitTest : public ::testing::TestWithParam<GrowCase> {};

TEST_P(RendererLimitTest, KeepsTheOldFrame) {
  Form form;
  form.SetClientSize(8192 * kTwipsPerPixel, 200 * kTwipsPerPixel);
  form.SetBackColor(0x00336699u);
  Renderer renderer(form);
  renderer.Render();
  // This is a copy, so it keeps the old pixels whatever the second Render does to the frame.
  const std::vector<uint32_t> before = renderer.Frame().Pixels();
  GetParam().grow(form, renderer);
  try {
    renderer.Render();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrInvalidArgument);
  }
  EXPECT_EQ(renderer.Frame().Width(), 8192);
  EXPECT_EQ(renderer.Frame().Height(), 200);
  EXPECT_EQ(renderer.Frame().Pixels(), before);
  // Back within the limit, it draws again.
  form.SetClientSize(100 * kTwipsPerPixel, 50 * kTwipsPerPixel);
  // The Denser row leaves the scale at 4, which would make the 100 pixel form 400 wide.
  renderer.SetScale(1);
  renderer.Render();
  EXPECT_EQ(renderer.Frame().Width(), 100);
}

INSTANTIATE_TEST_SUITE_P(Growth, RendererLimitTest,
                         ::testing::Values(GrowCase{"Taller",
                                                    [](Form& form, Renderer&) {
                                                      form.SetClientSize(8192 * kTwipsPerPixel,
                                                                         8193 * kTwipsPerPixel);
                                                    }},
                                           GrowCase{"Denser",
                                                    [](Form& form, Renderer& renderer) {
                                                      // At scale 1 this form needs 128 MiB and would fit.
                                                      // Scale 4 multiplies both sides, giving 32768 by
                                                      // 16384 pixels or 2 GiB, so the limit has to be
                                                      // checked against the scaled size.
                                                      form.SetClientSize(8192 * kTwipsPerPixel,
                                                                         4096 * kTwipsPerPixel);
                                                      renderer.SetScale(4);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::ui
