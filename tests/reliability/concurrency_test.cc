// Two controls on two threads, each assigning themes and loading backgrounds: no temporary
// file shared, none left behind, and (under ThreadSanitizer) no data race.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "fuzz/cases/demo_icons.h"
#include "ribbon/zel_ribbon.h"
#include "skins/resource_picture.h"
#include "tests/reliability/support/faulty_calls.h"
#include "tests/skins/support/scoped_tmpdir.h"
#include "ui/backends/headless_window.h"
#include "ui/core/user_control.h"

namespace zel::reliability {
namespace {

constexpr int kRounds = 1000;

// One control's life on its own thread; a failure is kept for the main thread to report.
void ThemeRounds(int first_theme, const std::shared_ptr<LiveFileMonitor>& monitor,
                 std::string& failure) {
  try {
    ui::Form form;
    form.SetClientSize(9525, 3030);
    ZelRibbon ribbon;
    form.AddControl(&ControlOf(ribbon));
    ribbon.UserControl_InitProperties();
    ControlOf(ribbon).SetSize(9525, 1740);
    SetPictureLoader(
        ribbon, skins::ResourcePictureLoader(std::make_shared<MonitoredSystemCalls>(monitor), {}));
    ribbon.SetImageList(&fuzz::DemoIcons());
    ribbon.AddTab("1", "Home \xE2\x82\xAC " + std::to_string(first_theme));
    ribbon.AddCat("c", "1", "Group", true);
    ribbon.AddButton("b", "c", "Paste\r\nSpecial", 7, true);
    for (int round = 0; round < kRounds; ++round) {
      ribbon.SetTheme(static_cast<int16_t>((first_theme + round) % 3));
      if (ribbon.LoadBackground() == nullptr) throw std::runtime_error("no background");
      // Text is measured and drawn through the font cache both threads share.
      if (round % 25 == 0) {
        ribbon.Refresh();
        ui::HeadlessWindow window(form);
        window.Frame();
      }
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
}

TEST(Concurrency, TwoControlsOnTwoThreadsShareNoTemporaryFile) {
  skins::testing::ScopedTmpDir tmp;
  fuzz::DemoIcons();  // decoded before the threads start, as a host would have it
  auto monitor = std::make_shared<LiveFileMonitor>();
  std::string failure_a, failure_b;
  std::thread a(ThemeRounds, 0, monitor, std::ref(failure_a));
  std::thread b(ThemeRounds, 1, monitor, std::ref(failure_b));
  a.join();
  b.join();
  EXPECT_EQ(failure_a, "");
  EXPECT_EQ(failure_b, "");
  EXPECT_EQ(monitor->SharedFiles(), 0);
  // 26 skin pictures and one background per round.
  EXPECT_EQ(monitor->CreatedFiles(), 2 * kRounds * 27);
  EXPECT_THAT(tmp.LrpFiles(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace zel::reliability
