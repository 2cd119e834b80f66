// The router alone, with no window and no pixels drawn: which control's surface gets each
// pointer event, in whose pixels, and when a control is told the pointer left it.
#include "ui/window/pointer_router.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"

namespace zel::ui {
namespace {

// The fixtures place things in twips while the steps and the expected events count pixels. The
// handlers below undo this by dividing by 15.
float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

struct RouteCase {
  const char* name;
  const char* steps;  // "move X Y", "down [right]", "up [right]", "leave", separated by ';'
  std::vector<std::string> events;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RouteCase; a failing case then prints its name instead of raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

// Control A at 0,0 100 x 50 px under control B at 60,20 100 x 50 px, each filled by one
// label that logs what it receives as "control:event[:x,y]" in the control's own pixels.
class PointerRouterTest : public testing::TestWithParam<RouteCase> {
 protected:
  PointerRouterTest() {
    form_.SetClientSize(Tw(200), Tw(100));
    a_.SetSize(Tw(100), Tw(50));
    b_.SetLeft(Tw(60));
    b_.SetTop(Tw(20));
    b_.SetSize(Tw(100), Tw(50));
    form_.AddControl(&a_);
    form_.AddControl(&b_);
    Watch(hit_a_, "A");
    Watch(hit_b_, "B");
  }

  void Watch(LabelFamily& f, const std::string& name) {
    f(0).SetWidth(Tw(100));
    f(0).SetHeight(Tw(50));
    auto record = [this, name](const char* what) {
      return [this, name, what](int, const MouseArgs& a) {
        // The arguments arrive in twips from the control's own corner. A pointer at form pixel
        // 70,30 over B at 60,20 comes in as 150,150 twips and is logged as 10,10.
        events_.push_back(name + ":" + what + ":" + std::to_string(static_cast<int>(a.x / 15)) +
                          "," + std::to_string(static_cast<int>(a.y / 15)));
      };
    };
    f.Handlers().mouse_move = record("move");
    f.Handlers().mouse_down = record("down");
    f.Handlers().mouse_up = record("up");
    f.Handlers().click = [this, name](int) { events_.push_back(name + ":click"); };
  }

  // Runs one step, then empties both surfaces, A always before B. Events of different controls
  // within a step are therefore logged in this drain order: when the pointer goes from A to B,
  // "A:leave" precedes "B:move".
  void Step(const std::string& step) {
    std::istringstream in(step);
    std::string op, arg;
    in >> op;
    // The second word does double duty: for a press or release it may name the right button, and
    // for a move it is the x read below. With no second word the read fails and the button is the
    // left one.
    const MouseButton button =
        (in >> arg) && arg == "right" ? MouseButton::kRight : MouseButton::kLeft;
    if (op == "move") {
      // x is already in arg, so only y is still to be read from the stream.
      router_.Move(std::stoi(arg), [&] {
        int y = 0;
        in >> y;
        return y;
      }());
    } else if (op == "down") {
      router_.Down(button);
    } else if (op == "up") {
      router_.Up(button);
    } else if (op == "leave") {
      router_.Leave();
    }
    Drain(a_, "A");
    Drain(b_, "B");
  }

  // Runs what the router queued; a leave shows as the surface no longer holding the pointer.
  void Drain(UserControl& c, const std::string& name) {
    // Has to be sampled before DoEvents, because running the queued leave is what changes the
    // answer.
    const bool was_inside = c.GetSurface().PointerInside();
    c.GetSurface().DoEvents();
    if (was_inside && !c.GetSurface().PointerInside()) events_.push_back(name + ":leave");
  }

  Form form_;
  UserControl a_;
  UserControl b_;
  LabelFamily hit_a_{a_.GetSurface(), "A"};
  LabelFamily hit_b_{b_.GetSurface(), "B"};
  // Built while the form is still empty, as the constructor body adds the controls later, so the
  // router must look them up when a step runs. The form is declared first and outlives it.
  PointerRouter router_{form_};
  std::vector<std::string> events_;
};

TEST_P(PointerRouterTest, QueuesTheseEvents) {
  std::istringstream steps(GetParam().steps);
  for (std::string step; std::getline(steps, step, ';');) Step(step);
  EXPECT_EQ(events_, GetParam().events);
}

// A covers 0..100 x 0..50 and B, added later and so on top, 60..160 x 20..70. The point 70,30 lies
// in both, which lets the capture cases show A keeping the pointer where B would otherwise win. A
// release at 150,60 is outside A, hence no click; one at 70,30 is still inside and clicks, but
// only for the button that began the hold.
INSTANTIATE_TEST_SUITE_P(
    Steps, PointerRouterTest,
    testing::ValuesIn(std::vector<RouteCase>{
        {"TopmostControlTakesTheOverlap", "move 70 30", {"B:move:10,10"}},
        {"ControlLeftBehindIsTold",
         "move 10 10;move 150 60;move 190 90",
         {"A:move:10,10", "A:leave", "B:move:90,40", "B:leave"}},
        {"CaptureFollowsThePointerAndLeavesOnRelease",
         "move 10 10;down;move 70 30;move 150 60;up",
         {"A:move:10,10", "A:down:10,10", "A:move:70,30", "A:up:150,60", "A:leave"}},
        {"ReleaseOverThePressedElementClicks",
         "move 10 10;down;up",
         {"A:move:10,10", "A:down:10,10", "A:up:10,10", "A:click"}},
        {"SecondButtonOfAHoldGoesToTheCapture",
         "move 10 10;down;move 70 30;down right;up;up right",
         {"A:move:10,10", "A:down:10,10", "A:move:70,30", "A:down:70,30", "A:up:70,30", "A:click",
          "A:up:70,30", "A:leave"}},
        {"PressOutsideEveryControlCapturesNothing",
         "move 190 90;down;move 10 10;up",
         {"A:move:10,10"}},
        {"ReleaseWithoutItsPressIsDropped", "move 10 10;up;up right", {"A:move:10,10"}},
        {"LeavingTheWindowTellsTheHoveredControl", "move 70 30;leave", {"B:move:10,10", "B:leave"}},
    }),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// The label covers pixels 10..20 of a control that starts at form pixel 20, so 30..40 of the form.
// Pixel 25 is on the control but left of the label, and 19 is left of both.
TEST(PointerRouterLookup, ControlAndElementUnderThePointer) {
  Form form;
  UserControl c;
  c.SetLeft(Tw(20));
  c.SetSize(Tw(50), Tw(50));
  form.AddControl(&c);
  LabelFamily hit(c.GetSurface(), "Hit");
  hit(0).SetLeft(Tw(10));
  hit(0).SetWidth(Tw(10));
  hit(0).SetHeight(Tw(10));
  PointerRouter router(form);
  EXPECT_EQ(router.ElementUnderPointer(), nullptr) << "nothing before the pointer comes in";
  router.Move(35, 5);
  EXPECT_EQ(router.ControlAt(35, 5), &c);
  EXPECT_EQ(router.ElementUnderPointer(), &hit(0)) << "35 is pixel 15 of the control";
  router.Move(25, 5);
  EXPECT_EQ(router.ElementUnderPointer(), nullptr);
  EXPECT_EQ(router.ControlAt(19, 5), nullptr);
  // Back onto the label first, so that the null below can only come from Leave and not from the
  // earlier move to 25.
  router.Move(35, 5);
  router.Leave();
  EXPECT_EQ(router.ElementUnderPointer(), nullptr) << "nothing once the pointer has left";
}

}  // namespace
}  // namespace zel::ui
