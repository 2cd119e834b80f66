// Every state of a button has a look of its own in every theme, read from the rendered frame:
// the fill just inside a button's frame at rest, hovered, pressed, checked, checked and
// hovered, checked and pressed, each told from the one it follows, pressing always darker; the
// themes' accents differ; and a split button lights only the part under the pointer.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ribbon/ribbon_control.h"
#include "tests/render_ribbon/support/contrast.h"
#include "tests/render_ribbon/support/view_form.h"
#include "ui/backends/headless_window.h"
#include "ui/render/renderer.h"

namespace zel {
namespace {

using test_support::ContrastRatio;
using test_support::RelativeLuminance;

// Buttons of the states fixtures.
constexpr int kPlain = 1;
constexpr int kChecked = 3;
constexpr int kSplit = 4;

// Told apart at a glance, beside the frame's border that changes too.
constexpr double kVisiblyDifferent = 1.04;

struct Fills {
  uint32_t rest, hover, pressed, checked, checked_hover, checked_pressed;
};

class StatesWindow {
 public:
  explicit StatesWindow(const std::string& theme)
      : form_(std::make_unique<test_support::ViewForm>(
            test_support::LoadGoldenFixture("states_" + theme))),
        window_(*form_) {}

  ui::PixelBox Button(int k) const {
    return ui::ToPixelBox(ControlOf(form_->ribbon).GetSurface().Find("ButMouse", k)->GetBounds());
  }
  // Just inside the frame's left border, below its corner: the fill.
  uint32_t FillOf(int k, int below_top = 5) {
    const ui::PixelBox b = Button(k);
    return window_.Frame().At(b.x0 + 2, b.y0 + below_top);
  }
  void Over(int k, int below_top = 5) {
    const ui::PixelBox b = Button(k);
    window_.MoveTo(b.x0 + b.Width() / 2, b.y0 + below_top);
  }
  ui::HeadlessWindow& Window() { return window_; }

 private:
  std::unique_ptr<test_support::ViewForm> form_;
  ui::HeadlessWindow window_;
};

Fills Measure(const std::string& theme) {
  StatesWindow w(theme);
  Fills f{};
  w.Window().MoveTo(0, 0);
  f.rest = w.FillOf(kPlain);
  f.checked = w.FillOf(kChecked);
  w.Over(kPlain);
  f.hover = w.FillOf(kPlain);
  w.Window().Press();
  f.pressed = w.FillOf(kPlain);
  w.Window().MoveTo(0, 0);
  w.Window().Release();
  w.Over(kChecked);
  f.checked_hover = w.FillOf(kChecked);
  w.Window().Press();
  f.checked_pressed = w.FillOf(kChecked);
  return f;
}

const char* const kThemes[] = {"black", "blue", "silver"};

class StateLooks : public testing::TestWithParam<const char*> {};

TEST_P(StateLooks, EachStateIsToldFromTheOneItFollows) {
  const Fills f = Measure(GetParam());
  struct Pair {
    const char* name;
    uint32_t from, to;
    bool darker;  // `to` must be the darker one
  };
  for (const Pair& p : {Pair{"rest to hover", f.rest, f.hover, true},
                        Pair{"hover to pressed", f.hover, f.pressed, true},
                        Pair{"hover to checked", f.hover, f.checked, true},
                        Pair{"checked to checked and hovered", f.checked, f.checked_hover, true},
                        Pair{"checked to checked and pressed", f.checked, f.checked_pressed, true},
                        Pair{"checked and hovered to checked and pressed", f.checked_hover,
                             f.checked_pressed, true}}) {
    SCOPED_TRACE(p.name);
    EXPECT_GE(ContrastRatio(p.from, p.to), kVisiblyDifferent);
    if (p.darker) {
      EXPECT_LT(RelativeLuminance(p.to), RelativeLuminance(p.from));
    }
  }
}

// Hovered over its upper part, then over its lower part: each lights alone, so the two
// pictures differ, and the part not under the pointer shows what it shows while another
// button of its block is hovered.
TEST_P(StateLooks, SplitButtonLightsThePartUnderThePointer) {
  StatesWindow w(GetParam());
  w.Over(kPlain);
  const int lower = w.Button(kSplit).Height() - 4;
  const uint32_t upper_rest = w.FillOf(kSplit), lower_rest = w.FillOf(kSplit, lower);
  w.Over(kSplit);
  EXPECT_NE(w.FillOf(kSplit), upper_rest);
  EXPECT_EQ(w.FillOf(kSplit, lower), lower_rest);
  w.Over(kSplit, lower);
  EXPECT_EQ(w.FillOf(kSplit), upper_rest);
  EXPECT_NE(w.FillOf(kSplit, lower), lower_rest);
}

INSTANTIATE_TEST_SUITE_P(Themes, StateLooks, testing::ValuesIn(kThemes));

TEST(StateLooksAcrossThemes, EachThemeHasItsOwnAccent) {
  std::vector<Fills> fills;
  for (const char* theme : kThemes) fills.push_back(Measure(theme));
  for (size_t a = 0; a < fills.size(); ++a) {
    for (size_t b = a + 1; b < fills.size(); ++b) {
      EXPECT_NE(fills[a].checked, fills[b].checked) << kThemes[a] << " and " << kThemes[b];
      EXPECT_NE(fills[a].hover, fills[b].hover) << kThemes[a] << " and " << kThemes[b];
    }
  }
}

}  // namespace
}  // namespace zel
