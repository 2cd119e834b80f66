// The steps a build skips are kept in the surface's error sink, silently: the log names each
// failure, stays bounded, and neither the sink nor the events hear of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ribbon/support/ribbon_fixture.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

class SwallowedErrorsTest : public testing::Test {
 protected:
  void SetUp() override {
    surface().SetErrorSink([this](const std::exception&) { ++reported; });
    r.ButtonClick = [this](const std::string&, const std::string&) { ++events; };
    r.TabClick = r.ButtonClick;
    r.CatClick = r.ButtonClick;
    r.SetTheme(kThemeBlack);
    r.AddTab("t", "Tab");
  }
  ui::Surface& surface() { return ControlOf(r).GetSurface(); }
  const ui::HandlerErrors& errors() { return surface().Errors(); }

  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
  int reported = 0;
  int events = 0;
};

struct FailingBuild {
  const char* name;
  int buttons;     // in the first block, each 24 x 24 pixels
  bool far_block;  // a second block whose centre lies beyond 16 bits
  size_t swallowed;
};

void PrintTo(const FailingBuild& c, std::ostream* os) { *os << c.name; }

class FailingBuildTest : public SwallowedErrorsTest,
                         public testing::WithParamInterface<FailingBuild> {};

// A row too wide for 16 bits, and a block placed beyond them, each fail one rounding step.
TEST_P(FailingBuildTest, EachSkippedStepIsRecordedAndNothingElseHears) {
  r.AddCat("wide", "t", "Wide", false);
  for (int i = 0; i < GetParam().buttons; ++i) r.AddButton("w" + std::to_string(i), "wide", "", 4);
  if (GetParam().far_block) {
    r.AddCat("far", "t", "Far", false);
    r.AddButton("f", "far", "Far button", 1);
  }
  r.Refresh();
  ASSERT_EQ(errors().Swallowed().size(), GetParam().swallowed);
  for (const ui::SwallowedError& e : errors().Swallowed()) {
    EXPECT_EQ(e.source, kRibbonSource);
    EXPECT_EQ(e.description, "Overflow");
    EXPECT_EQ(e.number, ui::kErrOverflow);
  }
  EXPECT_EQ(reported, 0);
  EXPECT_EQ(events, 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, FailingBuildTest,
                         testing::Values(FailingBuild{"EveryStepSucceeds", 3, false, 0},
                                         FailingBuild{"RowTooWide", 80, false, 1},
                                         FailingBuild{"BlockBeyond16Bits", 68, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwallowedErrorsTest, TheRecorderIsToldAsTheLogKeepsOnlyTheLatest) {
  r.AddCat("wide", "t", "Wide", false);
  for (int i = 0; i < 80; ++i) r.AddButton("w" + std::to_string(i), "wide", "", 4);
  std::vector<int32_t> told;
  surface().Errors().SetSwallowRecorder(
      [&](const ui::SwallowedError& e) { told.push_back(e.number.value_or(0)); });
  const int refreshes = static_cast<int>(ui::HandlerErrors::kSwallowedKept) + 5;
  for (int i = 0; i < refreshes; ++i) r.Refresh();
  EXPECT_EQ(told, std::vector<int32_t>(refreshes, ui::kErrOverflow));
  EXPECT_EQ(errors().Swallowed().size(), ui::HandlerErrors::kSwallowedKept);
  surface().Errors().ClearSwallowed();
  EXPECT_TRUE(errors().Swallowed().empty());
  EXPECT_EQ(reported, 0);
}

// A ribbon records only what its own routines skip.
TEST_F(SwallowedErrorsTest, AnotherRibbonsFailuresStayInItsOwnSink) {
  test_support::RibbonForm other_form;
  ZelRibbon& other = other_form.ribbon;
  other.SetTheme(kThemeBlue);
  other.AddTab("t", "Tab");
  other.AddCat("wide", "t", "Wide", false);
  for (int i = 0; i < 80; ++i) other.AddButton("w" + std::to_string(i), "wide", "", 4);
  other.Refresh();
  r.Refresh();
  EXPECT_EQ(ControlOf(other).GetSurface().Errors().Swallowed().size(), 1u);
  EXPECT_TRUE(errors().Swallowed().empty());
}

}  // namespace
}  // namespace zel
