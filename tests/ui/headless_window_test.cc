/*
 * Drives a HeadlessWindow with pointer moves, presses, scripts and waits, and checks what reaches
 * the controls and the screen. Two overlapping controls sit on one form, and the label in each
 * reports its events to a shared Log, so the order and coordinates of the lines show which control
 * was chosen. RecordingWindow counts presents, which lets the repaint tests compare the count
 * before and after a step.
 */
#include "ui/backends/headless_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/script/script_runner.h"

namespace zel::ui {
namespace {

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// Remembers what each control's hit area received, as "family:event:x,y" in local pixels.
struct Log {
  std::vector<std::string> lines;
  // The handlers keep a pointer to this Log, so it must stay where it is while events can arrive.
  // Positions are divided by 15 to turn twips into pixels; clicks are logged without a position.
  void Watch(LabelFamily& f) {
    const std::string name = f.Name();
    auto record = [this, name](const char* what) {
      return [this, name, what](int, const MouseArgs& a) {
        lines.push_back(name + ":" + what + ":" + std::to_string(static_cast<int>(a.x / 15)) + "," +
                        std::to_string(static_cast<int>(a.y / 15)));
      };
    };
    f.Handlers().mouse_move = record("move");
    f.Handlers().mouse_down = record("down");
    f.Handlers().mouse_up = record("up");
    f.Handlers().click = [this, name](int) { lines.push_back(name + ":click"); };
  }
};

// A present hook that counts what reached the screen.
class RecordingWindow : public HeadlessWindow {
 public:
  using HeadlessWindow::HeadlessWindow;
  int presents = 0;
  uint32_t presented_corner = 0;  // pixel (5, 5) as last presented

 protected:
  void Present(const std::vector<PixelBox>& rects) override {
    ++presents;
    presented_corner = GetRenderer().Frame().At(5, 5);
  }
};

// Control A at 0,0 100 x 50 px under control B at 60,20 100 x 50 px, each filled by one hit
// area label.
class HeadlessWindowTest : public ::testing::Test {
 public:
  HeadlessWindowTest() {
    form_.SetClientSize(Tw(200), Tw(100));
    a_.SetSize(Tw(100), Tw(50));
    b_.SetLeft(Tw(60));
    b_.SetTop(Tw(20));
    b_.SetSize(Tw(100), Tw(50));
    form_.AddControl(&a_);
    form_.AddControl(&b_);
    for (LabelFamily* f : {&hit_a_, &hit_b_}) {
      (*f)(0).SetWidth(Tw(100));
      (*f)(0).SetHeight(Tw(50));
      log_.Watch(*f);
    }
  }

  Form form_;
  UserControl a_;
  UserControl b_;
  LabelFamily hit_a_{a_.GetSurface(), "A"};
  LabelFamily hit_b_{b_.GetSurface(), "B"};
  Log log_;
  // Member initializers run before the constructor body, so the window is made on a still empty
  // form and the controls are added afterwards.
  RecordingWindow window_{form_};
};

TEST_F(HeadlessWindowTest, RoutesToTheTopmostControlInItsOwnPixels) {
  // A spans 0 to 99 by 0 to 49 and B spans 60 to 159 by 20 to 69, so 70,30 less B's corner at
  // 60,20 gives 10,10.
  window_.MoveTo(70, 30);  // both controls hold the point; B is on top
  window_.MoveTo(10, 10);
  window_.MoveTo(180, 90);  // over the form only
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"B:move:10,10", "A:move:10,10"}));
  EXPECT_FALSE(a_.GetSurface().PointerInside()) << "A was told the pointer left";
}

TEST_F(HeadlessWindowTest, TheControlThatTookThePressGetsTheRelease) {
  window_.MoveTo(10, 10);
  window_.Press();
  window_.MoveTo(150, 60);  // into B: the move stays with A, where nothing is under it
  window_.Release();
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"A:move:10,10", "A:down:10,10", "A:up:150,60"}));
}

TEST_F(HeadlessWindowTest, ClickRaisesTheClickHandler) {
  window_.Click(10, 10);
  EXPECT_EQ(log_.lines,
            (std::vector<std::string>{"A:move:10,10", "A:down:10,10", "A:up:10,10", "A:click"}));
}

TEST_F(HeadlessWindowTest, ScriptRunsEachLineToCompletionOnTheWindowClock) {
  RunScriptText(window_, "move 70 30\nwait 250\n  # comment\nclick 10 10\nwait 50\n");
  // Only the waits advance the clock: 250 + 50 = 300.
  EXPECT_EQ(window_.Now(), 300);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"B:move:10,10", "A:move:10,10", "A:down:10,10",
                                                  "A:up:10,10", "A:click"}));
}

TEST_F(HeadlessWindowTest, MalformedScriptRunsNothing) {
  // The bad third line must be found before the first one runs, hence an empty log and a clock
  // still at 0.
  EXPECT_THROW(RunScriptText(window_, "move 1 1\nclick 2 2\njump 3\n"), Error);
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_EQ(window_.Now(), 0);
}

TEST_F(HeadlessWindowTest, DoEventsInsideAHandlerRepaintsAndPresents) {
  // Paints the initial state first, so the single present counted inside the handler comes from
  // the colour change alone.
  window_.Frame();
  // Starts at -1 so that a handler that never ran cannot be mistaken for one that saw no present.
  int presents_seen_inside = -1;
  hit_a_.Handlers().click = [&](int) {
    hit_a_(0).SetBackColor(Rgb(200, 0, 0));
    const int before = window_.presents;
    a_.GetSurface().DoEvents();
    presents_seen_inside = window_.presents - before;
    EXPECT_EQ(window_.presented_corner, 0xFF0000C8u);
  };
  window_.Click(5, 5);
  EXPECT_EQ(presents_seen_inside, 1);
}

TEST_F(HeadlessWindowTest, NothingToPresentWhenNothingChanged) {
  window_.Frame();
  const int presents = window_.presents;
  // The handlers under the pointer only write to the log and change no element, so neither the
  // move nor the wait gives a reason to paint.
  window_.MoveTo(10, 10);
  window_.Wait(1000);
  EXPECT_EQ(window_.presents, presents);
}

TEST_F(HeadlessWindowTest, WritesAPngOrRaisesAnIoError) {
  const std::string path = std::string(ZEL_BINARY_DIR) + "/headless_window_test.png";
  window_.WritePng(path);
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file opens with one non-text byte followed by the letters PNG, so the comparison starts
  // at the second byte. The buffer is zeroed beforehand, so a file that could not be opened fails
  // here too.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::remove(path.c_str());
  try {
    window_.WritePng(std::string(ZEL_BINARY_DIR) + "/no/such/dir/x.png");
    FAIL() << "wrote";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrFileIo);
  }
}

}  // namespace
}  // namespace zel::ui
