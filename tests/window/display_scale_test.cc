// The real window takes its scale from the X server it opens on and follows it: Xft.dpi in
// the server's resources, changed as xrdb changes it (the root window's RESOURCE_MANAGER),
// with ZEL_SCALE overriding it. Runs on a private X server (with_xvfb.sh).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ui/backends/sdl_window.h"
#include "ui/core/user_control.h"

// Last: Xlib's macros (None, Bool, Status) would reach into everything included after it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zel::ui {
namespace {

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// The server's resources, set the way xrdb sets them, from a client of the test's own.
class Resources {
 public:
  Resources() : display_(XOpenDisplay(nullptr)) {}
  ~Resources() {
    if (display_) XCloseDisplay(display_);
  }
  bool Open() const { return display_ != nullptr; }
  void Set(const std::string& text) {
    const Atom atom = XInternAtom(display_, "RESOURCE_MANAGER", False);
    XChangeProperty(display_, DefaultRootWindow(display_), atom, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    XSync(display_, False);
  }

 private:
  Display* display_;
};

class DisplayScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("ZEL_SCALE");
    if (!resources_.Open()) GTEST_SKIP() << "no X display";
    form_.SetCaption("ZelScaleProbe");
    form_.SetClientSize(Tw(160), Tw(80));
    form_.SetBackColor(Rgb(30, 30, 30));
  }
  void TearDown() override { unsetenv("ZEL_SCALE"); }

  // The window's loop runs until its scale is `scale` or two seconds pass.
  static void WaitForScale(SdlWindow& window, double scale) {
    for (int i = 0; i < 40 && window.Scale() != scale; ++i) window.Wait(50);
  }
  static int WindowWidth(const SdlWindow& window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(window.WindowId()), &w, &h);
    return w;
  }

  Resources resources_;
  Form form_;
  std::vector<double> told_;
};

TEST_F(DisplayScaleTest, OpensAtXftDpiAndFollowsItsChanges) {
  resources_.Set("Xft.antialias:\t1\nXft.dpi:\t144\n");
  SdlWindow window(form_, [this](double scale) { told_.push_back(scale); });
  EXPECT_EQ(window.Scale(), 1.5);
  EXPECT_EQ(told_, std::vector<double>{1.5}) << "the host is told before the window shows";
  EXPECT_EQ(window.Frame().Width(), 240);
  EXPECT_EQ(WindowWidth(window), 240);

  resources_.Set("Xft.dpi:\t192\n");
  WaitForScale(window, 2);
  EXPECT_EQ(window.Scale(), 2);
  EXPECT_EQ(window.Frame().Width(), 320);
  EXPECT_EQ(WindowWidth(window), 320);

  // Resources that no longer state a density: back to 1.
  resources_.Set("Xft.antialias:\t1\n");
  WaitForScale(window, 1);
  EXPECT_EQ(window.Scale(), 1);
  EXPECT_EQ(window.Frame().Width(), 160);
  EXPECT_EQ(told_, (std::vector<double>{1.5, 2, 1}));
}

TEST_F(DisplayScaleTest, OtherResourceChangesKeepTheScale) {
  resources_.Set("Xft.dpi:\t192\n");
  SdlWindow window(form_, [this](double scale) { told_.push_back(scale); });
  resources_.Set("Xft.dpi:\t192\nXft.hinting:\t1\n");
  window.Wait(200);
  EXPECT_EQ(window.Scale(), 2);
  EXPECT_EQ(told_, std::vector<double>{2});
}

TEST_F(DisplayScaleTest, StatedOrGivenScaleIsKept) {
  resources_.Set("Xft.dpi:\t144\n");
  setenv("ZEL_SCALE", "2", 1);
  {
    SdlWindow stated(form_, [this](double scale) { told_.push_back(scale); });
    resources_.Set("Xft.dpi:\t96\n");
    stated.Wait(200);
    EXPECT_EQ(stated.Scale(), 2);
    EXPECT_EQ(stated.Frame().Width(), 320);
  }
  unsetenv("ZEL_SCALE");
  {
    SdlWindow given(form_, 1.25);
    resources_.Set("Xft.dpi:\t192\n");
    given.Wait(200);
    EXPECT_EQ(given.Scale(), 1.25);
    EXPECT_EQ(given.Frame().Width(), 200);
  }
  EXPECT_TRUE(told_.empty());
}

}  // namespace
}  // namespace zel::ui
