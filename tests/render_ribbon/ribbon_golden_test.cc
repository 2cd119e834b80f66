// The demo window, richer ribbons in every theme and ribbons captioned in other scripts, drawn as
// their programs draw them and compared with committed PNGs. Regenerate with scripts/update-goldens
// after a deliberate change, and look at every picture before committing it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/form1.h"
#include "host/form_design.h"
#include "host/host_options.h"
#include "host/ribbon_file.h"
#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "tests/support/platform/test_calls.h"
#include "ui/backends/headless_window.h"

namespace zel {
namespace {

using test_support::kRibbonGoldenTolerance;
using test_support::LoadGoldenFixture;
using test_support::ViewForm;

TEST(RibbonGolden, DemoWindowInBlack) {
  host::Form1 form(host::BuiltInFormDesign());
  form.Form_Load();
  ui::HeadlessWindow window(form);
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), "form1_black"));
}

class RibbonFixtureGolden : public testing::TestWithParam<std::string> {};

TEST_P(RibbonFixtureGolden, MatchesTheCommittedImage) {
  const std::string name = "rich_" + GetParam();
  const host::RibbonFile described = LoadGoldenFixture(name);
  auto form = std::make_unique<ViewForm>(described);
  ui::HeadlessWindow window(*form);
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), "ribbon_" + name));
}

INSTANTIATE_TEST_SUITE_P(Themes, RibbonFixtureGolden, testing::Values("black", "blue", "silver"));

// The same windows on a screen of twice the density: text and skins drawn for it, not the 1x
// frame enlarged.
TEST(RibbonGoldenAt2x, DemoWindowInBlack) {
  host::Form1 form(host::BuiltInFormDesign());
  host::ScaleRibbon(form.ZelRibbon1, 2);
  form.Form_Load();
  ui::HeadlessWindow window(form);
  window.SetScale(2);
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), "form1_black_2x"));
}

class RibbonFixtureGoldenAt2x : public testing::TestWithParam<std::string> {};

TEST_P(RibbonFixtureGoldenAt2x, MatchesTheCommittedImage) {
  const std::string name = "rich_" + GetParam();
  const host::RibbonFile described = LoadGoldenFixture(name);
  auto form = std::make_unique<ViewForm>(described, 2);
  ui::HeadlessWindow window(*form);
  window.SetScale(2);
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), "ribbon_" + name + "_2x"));
}

INSTANTIATE_TEST_SUITE_P(Themes, RibbonFixtureGoldenAt2x,
                         testing::Values("black", "blue", "silver"));

// Captions in other scripts: joined right-to-left Arabic, Hebrew with digits, Chinese and Thai
// from fallback faces, and combining marks, kerning and colour emoji in Latin captions.
class ScriptFixtureGolden : public testing::TestWithParam<std::string> {};

TEST_P(ScriptFixtureGolden, MatchesTheCommittedImage) {
  // The goldens' Thai and colour emoji are fontconfig's fallback faces; Windows falls back to
  // faces of its own choosing (DirectWrite's), which draw other pixels.
  if ((GetParam() == "thai" || GetParam() == "marks") && test_platform::OnWindows()) {
    GTEST_SKIP() << "drawn in Windows' own fallback faces";
  }
  const std::string name = "script_" + GetParam();
  const host::RibbonFile described = LoadGoldenFixture(name);
  auto form = std::make_unique<ViewForm>(described);
  ui::HeadlessWindow window(*form);
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), "ribbon_" + name));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFixtureGolden,
                         testing::Values("arabic", "hebrew", "cjk", "thai", "marks"));

}  // namespace
}  // namespace zel
