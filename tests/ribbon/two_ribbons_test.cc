// Two ribbons on one form, one above the other, driven through the window's real dispatch:
// whatever the pointer does to one (hover, press, click, a press carried over onto the other)
// the other's elements stay exactly as they were and it raises no event.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/ribbon/support/element_dump.h"
#include "tests/ribbon/support/interaction_fixture.h"
#include "tests/ribbon/support/ribbon_fixture.h"
#include "ui/backends/headless_window.h"
#include "ui/data/geometry.h"

namespace zel {
namespace {

using test_support::Pixel;
using test_support::RaisedEvent;
namespace s = test_support::sample;

// The upper ribbon at the form's top-left corner, the lower right below it, each with the
// sample content, the same icons and its own event log.
struct TwoRibbonForm : ui::Form {
  TwoRibbonForm() {
    icons = test_support::IconList({{32, 32},
                                    {48, 48},
                                    {48, 48},
                                    {24, 24},
                                    {24, 24},
                                    {24, 24},
                                    {32, 32},
                                    {48, 48},
                                    {48, 48},
                                    {24, 24},
                                    {24, 24}});
    SetCaption("two ribbons");
    SetClientSize(9525, 2 * 1740 + 600);
    for (int i = 0; i < 2; ++i) {
      ZelRibbon& r = ribbons[i];
      r.UserControl_InitProperties();
      ControlOf(r).SetSize(9525, 1740);
      ControlOf(r).SetTop(i * 1740.0f);
      r.SetImageList(icons.get());
      AddControl(&ControlOf(r));
    }
  }
  std::unique_ptr<ui::ImageList> icons;
  std::array<ZelRibbon, 2> ribbons;
};

enum class Which { kUpper, kLower };

class TwoRibbonsTest;

// A pointer gesture aimed at the driven ribbon. `reaches_host` says whether it must raise
// an event there; every gesture changes at least the driven ribbon's look.
struct Gesture {
  const char* name;
  void (*run)(TwoRibbonsTest& test);
  bool reaches_host;
};

struct TwoRibbonCase {
  Gesture gesture;
  Which driven;
};

void PrintTo(const TwoRibbonCase& c, std::ostream* os) {
  *os << c.gesture.name << (c.driven == Which::kUpper ? "_OnTheUpper" : "_OnTheLower");
}

class TwoRibbonsTest : public testing::TestWithParam<TwoRibbonCase> {
 public:
  // Window pixels, on the driven ribbon or on the other one: where the element is topmost,
  // or (for a launcher, which lies under its hover images) its middle.
  Pixel At(const std::string& family, int index) const {
    return InWindow(Driven(), test_support::TopmostPixel(Driven(), family, index));
  }
  Pixel AtOther(const std::string& family, int index) const {
    return InWindow(Other(), test_support::TopmostPixel(Other(), family, index));
  }
  Pixel MiddleOf(const std::string& family, int index) const {
    return InWindow(Driven(), test_support::CentreOf(Driven(), family, index));
  }
  void MoveTo(Pixel p) { window_.MoveTo(p.x, p.y); }
  void Click(Pixel p) { window_.Click(p.x, p.y); }
  ui::HeadlessWindow& Window() { return window_; }

 protected:
  TwoRibbonsTest() {
    for (int i = 0; i < 2; ++i) {
      ZelRibbon& r = form_.ribbons[i];
      std::vector<RaisedEvent>& log = raised_[i];
      auto record = [&log](const char* name) {
        return [&log, name](const std::string& id, const std::string& caption) {
          log.push_back({name, id, caption});
        };
      };
      r.TabClick = record("TabClick");
      r.CatClick = record("CatClick");
      r.ButtonClick = record("ButtonClick");
      r.SetTheme(static_cast<int16_t>(i));
      test_support::AddSampleContent(r);
      r.Refresh();
    }
  }

  static Pixel InWindow(const ZelRibbon& r, Pixel p) {
    return {p.x + static_cast<int>(r.Left() / ui::kTwipsPerPixel),
            p.y + static_cast<int>(r.Top() / ui::kTwipsPerPixel)};
  }
  int DrivenIndex() const { return GetParam().driven == Which::kUpper ? 0 : 1; }
  const ZelRibbon& Driven() const { return form_.ribbons[DrivenIndex()]; }
  const ZelRibbon& Other() const { return form_.ribbons[1 - DrivenIndex()]; }

  TwoRibbonForm form_;
  std::array<std::vector<RaisedEvent>, 2> raised_;
  ui::HeadlessWindow window_{form_};
};

TEST_P(TwoRibbonsTest, TheOtherRibbonNeitherChangesNorHearsAnything) {
  const std::string other_before = test_support::DumpElements(ControlOf(Other()).GetSurface());
  const std::string driven_before = test_support::DumpElements(ControlOf(Driven()).GetSurface());

  GetParam().gesture.run(*this);

  EXPECT_EQ(test_support::DumpElements(ControlOf(Other()).GetSurface()), other_before);
  EXPECT_TRUE(raised_[1 - DrivenIndex()].empty())
      << testing::PrintToString(raised_[1 - DrivenIndex()]);
  // The gesture did reach the ribbon it was aimed at.
  EXPECT_NE(test_support::DumpElements(ControlOf(Driven()).GetSurface()), driven_before);
  EXPECT_EQ(!raised_[DrivenIndex()].empty(), GetParam().gesture.reaches_host)
      << testing::PrintToString(raised_[DrivenIndex()]);
}

const Gesture kGestures[] = {
    {"HoverATab", [](TwoRibbonsTest& t) { t.MoveTo(t.At("TabMouse", s::kView)); }, false},
    {"HoverACategory", [](TwoRibbonsTest& t) { t.MoveTo(t.At("CatMouse", s::kFont)); }, false},
    {"HoverAButtonWithItsMark", [](TwoRibbonsTest& t) { t.MoveTo(t.At("ButMouse", s::kPaste)); },
     false},
    {"PressAButton",
     [](TwoRibbonsTest& t) {
       t.MoveTo(t.At("ButMouse", s::kCut));
       t.Window().Press();
     },
     false},
    {"ClickAButton", [](TwoRibbonsTest& t) { t.Click(t.At("ButMouse", s::kBold)); }, true},
    {"ClickATab", [](TwoRibbonsTest& t) { t.Click(t.At("TabMouse", s::kView)); }, true},
    {"ClickALauncher",
     [](TwoRibbonsTest& t) {
       t.MoveTo(t.At("CatMouse", s::kClipboard));
       t.MoveTo(t.MiddleOf("Cat_Dlg", s::kClipboard));
       t.Click(t.MiddleOf("Cat_Dlg", s::kClipboard));
     },
     true},
    // The press stays with the ribbon that took it, wherever the pointer goes meanwhile.
    {"PressThenMoveOntoTheOtherAndRelease",
     [](TwoRibbonsTest& t) {
       t.MoveTo(t.At("ButMouse", s::kPaste));
       t.Window().Press();
       t.MoveTo(t.AtOther("ButMouse", s::kBold));
       t.Window().Release();
     },
     false},
};

std::vector<TwoRibbonCase> AllCases() {
  std::vector<TwoRibbonCase> cases;
  for (const Gesture& g : kGestures) {
    cases.push_back({g, Which::kUpper});
    cases.push_back({g, Which::kLower});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Gestures, TwoRibbonsTest, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
}  // namespace zel
