// Without a display the real window refuses to open instead of running unseen: SDL would
// otherwise fall back to a driver that draws nowhere.
#include "ui/backends/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/platform/test_calls.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::ui {
namespace {

TEST(SdlWindowNoDisplayTest, RaisesWindowSystemError) {
  // Windows always has a desktop to open a window on.
  if (!test_platform::HasPosixProcesses()) GTEST_SKIP() << "no display to be without";
  test_platform::UnsetEnvironment("DISPLAY");
  test_platform::UnsetEnvironment("WAYLAND_DISPLAY");
  test_platform::UnsetEnvironment("SDL_VIDEODRIVER");
  Form form;
  form.SetCaption("nowhere");
  form.SetClientSize(1500, 1500);
  try {
    SdlWindow window(form);
    FAIL() << "a window opened with no display";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrWindowSystem);
    EXPECT_NE(e.Description().find("display"), std::string::npos) << e.Description();
  }
}

}  // namespace
}  // namespace zel::ui
