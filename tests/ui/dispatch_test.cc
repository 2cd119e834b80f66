// Mouse dispatch: where moves, presses and releases go, when a click is raised, what DoEvents
// runs, and that handlers may change the pools or fail without harming the dispatch.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/input.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::ui {
namespace {

// Posts scripted mouse input to a surface and compares what the handlers logged with what was
// expected. Run queues a whole script and calls DoEvents once; the surface picks the element and
// calls its family's handler, which Prepare has set to append to log_ and then call hook_. Tests
// use hook_ to act from inside a handler: post input, nest DoEvents, change a pool or throw.
// Failures go to the error sink, which fills errors_ unless a test replaces it. Hooks and sinks
// must be in place before Run, as the dispatch happens inside it.
struct Point {
  int x;
  int y;
};

// Pointer pixels over the hit areas the fixture lays out.
constexpr Point kOnA{20, 20};
constexpr Point kOnB{60, 20};
constexpr Point kOnA1{100, 20};  // where a loaded member A(1) is placed
// Right of A(1), which ends at pixel 110, and below the areas, which end at pixel 30, but still on
// the 200 x 100 surface.
constexpr Point kOnNothing{150, 80};
constexpr Point kOffControl{-5, -5};

constexpr MouseButton kL = MouseButton::kLeft;
constexpr MouseButton kR = MouseButton::kRight;
constexpr MouseButton kM = MouseButton::kMiddle;

InputEvent Move(Point p) { return {InputType::kMove, p.x, p.y, MouseButton::kNone}; }
InputEvent Down(Point p, MouseButton b = kL) { return {InputType::kDown, p.x, p.y, b}; }
InputEvent Up(Point p, MouseButton b = kL) { return {InputType::kUp, p.x, p.y, b}; }

using Log = std::vector<std::string>;

// Two hit areas, A and B, side by side: transparent labels without a caption, as the ribbon
// uses them. Every handler logs "<family><index> <event>" and then runs `hook_`.
class DispatchTest : public testing::Test {
 protected:
  DispatchTest() {
    // Elements are placed in units of 15 to a pixel while input comes in pixels. A's area, 150 to
    // 450 units, is thus pixels 10 to 30 with kOnA in its middle, and B's, from 750, is pixels 50
    // to 70.
    surface_.SetSize(3000, 1500);  // 200 x 100 pixels
    surface_.SetErrorSink([this](const std::exception& e) { errors_.push_back(e.what()); });
    Prepare(a_, {150, 150, 300, 300});
    Prepare(b_, {750, 150, 300, 300});
  }

  void Prepare(LabelFamily& family, const Bounds& b) {
    LabelElement& e = family(0);
    e.SetLeft(b.left);
    e.SetTop(b.top);
    e.SetWidth(b.width);
    e.SetHeight(b.height);
    e.SetBackStyle(BackStyle::kTransparent);
    e.SetCaption("");
    FamilyHandlers& h = family.Handlers();
    // The handlers keep their own copy of the name, since they run long after Prepare has
    // returned.
    const std::string name = family.Name();
    auto note = [this, name](int index, const char* what) {
      const std::string entry = name + std::to_string(index) + " " + what;
      // Logged before the hook runs, so the entry is there even when the hook throws or unloads
      // the element. The failure tests depend on this order.
      log_.push_back(entry);
      if (hook_) hook_(entry);
    };
    h.mouse_move = [note](int i, const MouseArgs&) { note(i, "move"); };
    h.mouse_down = [note](int i, const MouseArgs&) { note(i, "down"); };
    h.mouse_up = [note](int i, const MouseArgs&) { note(i, "up"); };
    h.click = [note](int i) { note(i, "click"); };
  }

  // Loads A(1), shown at kOnA1.
  void LoadA1() {
    a_.Load(1);
    // Only the left edge is set: 1350 units is pixel 90, which puts kOnA1 in the middle of a 20
    // pixel wide area. The top and size are expected to match those of A(0).
    a_(1).SetLeft(1350);
    a_(1).SetVisible(true);
  }

  void Run(const std::vector<InputEvent>& script) {
    for (const InputEvent& e : script) surface_.PostInput(e);
    surface_.DoEvents();
  }

  // Declared before the families, which are built on it and so must be destroyed first.
  Surface surface_;
  LabelFamily a_{surface_, "A"};
  LabelFamily b_{surface_, "B"};
  Log log_;
  // Empty unless a test sets it. The handlers look it up at each call, so it may be set after they
  // were installed.
  std::function<void(const std::string& entry)> hook_;
  std::vector<std::string> errors_;
};

// --- where each event goes, and when a click is raised

struct ScriptCase {
  const char* name;
  std::vector<InputEvent> script;
  Log expected;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class PointerScriptTest : public DispatchTest, public testing::WithParamInterface<ScriptCase> {};

// Every script lets go of each button it presses, so whatever it did, no input and no capture may
// be left at the end.
TEST_P(PointerScriptTest, DeliversTheseEvents) {
  Run(GetParam().script);
  EXPECT_EQ(log_, GetParam().expected);
  EXPECT_EQ(surface_.PendingInput(), 0u);
  EXPECT_EQ(surface_.Captured(), nullptr);
}

// A move goes to the element under the pointer, even during a drag, while a release goes to the
// element that took the press. A click needs the left button and a release over that same element:
// pressing on A, moving to B and releasing there logs "A0 down", "B0 move", "A0 up" and no click.
// Where the pointer went in between does not matter.
INSTANTIATE_TEST_SUITE_P(
    Scripts, PointerScriptTest,
    testing::ValuesIn(std::vector<ScriptCase>{
        {"MoveOverA", {Move(kOnA)}, {"A0 move"}},
        {"MoveOverNothing", {Move(kOnNothing), Move(kOffControl)}, {}},
        {"LeftClickUpBeforeClick", {Down(kOnA), Up(kOnA)}, {"A0 down", "A0 up", "A0 click"}},
        {"RightGivesNoClick", {Down(kOnA, kR), Up(kOnA, kR)}, {"A0 down", "A0 up"}},
        {"MiddleGivesNoClick", {Down(kOnA, kM), Up(kOnA, kM)}, {"A0 down", "A0 up"}},
        {"PressOnAReleaseOnB", {Down(kOnA), Up(kOnB)}, {"A0 down", "A0 up"}},
        {"ReleaseOffTheControl", {Down(kOnA), Up(kOffControl)}, {"A0 down", "A0 up"}},
        {"DragReachesTheOther",
         {Down(kOnA), Move(kOnB), Up(kOnB)},
         {"A0 down", "B0 move", "A0 up"}},
        {"LeaveAndComeBackStillClicks",
         {Down(kOnA), Move(kOnNothing), Move(kOnA), Up(kOnA)},
         {"A0 down", "A0 move", "A0 up", "A0 click"}},
        {"DoublePressGivesTwoClicks",
         {Down(kOnA), Up(kOnA), Down(kOnA), Up(kOnA)},
         {"A0 down", "A0 up", "A0 click", "A0 down", "A0 up", "A0 click"}},
        {"ReleaseWithoutPress", {Up(kOnA), Up(kOnA, kR)}, {}},
        {"PressOnNothingReleaseOnA", {Down(kOnNothing), Up(kOnA)}, {}},
        // Each release goes back to the element that took its own press, so neither keeps a
        // pressed look.
        {"ChordOverTwoElements",
         {Down(kOnA, kR), Down(kOnB), Up(kOnB), Up(kOnB, kR)},
         {"A0 down", "B0 down", "B0 up", "B0 click", "A0 up"}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchTest, TopmostElementTakesTheEventEvenWithoutAHandler) {
  LabelFamily cover(surface_, "Cover");  // created later, so above A; no handlers
  cover(0).SetLeft(150);
  cover(0).SetTop(150);
  cover(0).SetWidth(300);
  cover(0).SetHeight(300);
  Run({Move(kOnA), Down(kOnA), Up(kOnA)});
  EXPECT_EQ(log_, Log{});
  // With the cover hidden the same point reaches A again, which shows that the cover alone had
  // kept the events from it.
  cover(0).SetVisible(false);
  Run({Move(kOnA)});
  EXPECT_EQ(log_, Log{"A0 move"});
}

TEST_F(DispatchTest, HiddenElementsReceiveNothing) {
  a_(0).SetVisible(false);
  Run({Move(kOnA), Down(kOnA), Up(kOnA)});
  EXPECT_EQ(log_, Log{});
}

TEST_F(DispatchTest, HandlersReceiveTheMemberIndexAndButton) {
  LoadA1();
  MouseButton seen = MouseButton::kNone;
  // Replaces the logging handler for every member of the family, so this one must write its own
  // "down" entry. The "up" entry still comes from the handler set by Prepare.
  a_.Handlers().mouse_down = [&](int i, const MouseArgs& args) {
    log_.push_back("A" + std::to_string(i) + " down");
    seen = args.button;
  };
  Run({Down(kOnA1, kR), Up(kOnA1, kR)});
  EXPECT_EQ(log_, (Log{"A1 down", "A1 up"}));
  EXPECT_EQ(seen, kR);
}

TEST_F(DispatchTest, CaptureLastsWhileTheButtonIsHeld) {
  // The press and the release are in separate Run calls, so the capture has to outlast the
  // DoEvents call that set it.
  Run({Down(kOnA)});
  EXPECT_EQ(surface_.Captured(), &a_(0));
  EXPECT_EQ(surface_.ButtonsHeld(), kL);
  Run({Move(kOnB), Up(kOnB)});
  EXPECT_EQ(surface_.Captured(), nullptr);
  EXPECT_EQ(surface_.ButtonsHeld(), MouseButton::kNone);
}

// --- DoEvents

TEST_F(DispatchTest, EventsPostedByAHandlerWaitForTheNextCall) {
  // A DoEvents call runs what was queued when it began dispatching. Were the new move taken in the
  // same call, a handler that posts input each time could keep the call from ever returning.
  hook_ = [this](const std::string& entry) {
    if (entry == "A0 move") surface_.PostInput(Move(kOnB));
  };
  Run({Move(kOnA)});
  EXPECT_EQ(log_, Log{"A0 move"});
  EXPECT_EQ(surface_.PendingInput(), 1u);
  surface_.DoEvents();
  EXPECT_EQ(log_, (Log{"A0 move", "B0 move"}));
}

// A nested call runs the rest of the queue once; the outer call then finds nothing left.
TEST_F(DispatchTest, NestedDoEventsDispatchesEachEventOnce) {
  // The first move's handler empties the queue from inside, so the three B entries and the last
  // move are logged before the outer call resumes. That last move nests once more and finds
  // nothing.
  hook_ = [this](const std::string& entry) {
    if (entry == "A0 move") surface_.DoEvents();
  };
  Run({Move(kOnA), Down(kOnB), Up(kOnB), Move(kOnA)});
  EXPECT_EQ(log_, (Log{"A0 move", "B0 down", "B0 up", "B0 click", "A0 move"}));
  EXPECT_EQ(surface_.PendingInput(), 0u);
}

// The window backend pumps the system queue first, so what it posts runs in the same call.
TEST_F(DispatchTest, PumpHooksRunAroundTheDispatch) {
  surface_.SetPumpHooks([this] { surface_.PostInput(Move(kOnB)); },
                        [this] { log_.push_back("after"); });
  surface_.DoEvents();
  EXPECT_EQ(log_, (Log{"B0 move", "after"}));
}

// --- handlers that change the pools while they are dispatched to

struct PoolChangeCase {
  const char* name;
  const char* trigger;  // the log entry whose handler makes the change
  std::function<void(LabelFamily& a)> change;
  Log expected;
};

void PrintTo(const PoolChangeCase& c, std::ostream* os) { *os << c.name; }

class HandlerChangesPoolTest : public DispatchTest,
                               public testing::WithParamInterface<PoolChangeCase> {};

TEST_P(HandlerChangesPoolTest, DispatchGoesOnWithoutTheGoneElement) {
  LoadA1();
  const PoolChangeCase& c = GetParam();
  // Makes the change happen once. In the MoveLoadsManyMembers case the script's last event logs
  // the trigger again, and without this flag the same indexes would be loaded a second time.
  bool done = false;
  hook_ = [&](const std::string& entry) {
    if (done || entry != c.trigger) return;
    done = true;
    c.change(a_);
  };
  Run({Move(kOnA1), Down(kOnA1), Up(kOnA1), Move(kOnA1)});
  EXPECT_EQ(log_, c.expected);
  // An exception from the change itself would be caught by the dispatch and sent to the sink, so
  // it would show only here.
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(surface_.Captured(), nullptr);
}

// Does the work of LoadA1 for the case table, whose functions are handed the family but not the
// fixture.
void ShowA1Again(LabelFamily& a) {
  a.Load(1);
  a(1).SetLeft(1350);
  a(1).SetVisible(true);
}

// Once the element that took the press is gone, its release and click are dropped. After
// PressReloadsItsIndex the new A(1) lies under the pointer, yet it gets no "up" because it took no
// press; the later move does reach it.
INSTANTIATE_TEST_SUITE_P(
    Pools, HandlerChangesPoolTest,
    testing::ValuesIn(std::vector<PoolChangeCase>{
        {"PressUnloadsItself",
         "A1 down",
         [](LabelFamily& a) { a.Unload(1); },
         {"A1 move", "A1 down"}},
        // A member loaded again at the same index is a new element: it never took the press.
        {"PressReloadsItsIndex",
         "A1 down",
         [](LabelFamily& a) {
           a.Unload(1);
           ShowA1Again(a);
         },
         {"A1 move", "A1 down", "A1 move"}},
        {"ReleaseUnloadsItselfSoNoClick",
         "A1 up",
         [](LabelFamily& a) { a.Unload(1); },
         {"A1 move", "A1 down", "A1 up"}},
        {"MoveLoadsManyMembers",
         "A1 move",
         [](LabelFamily& a) {
           // Adds 299 members while A(1)'s own handler is running. The rest of the script must
           // still find A(1) and complete its click.
           for (int i = 2; i <= 300; ++i) a.Load(i);
         },
         {"A1 move", "A1 down", "A1 up", "A1 click", "A1 move"}},
        {"ClickUnloadsEveryMember",
         "A1 click",
         [](LabelFamily& a) {
           for (int i : a.LoadedIndexes()) {
             // A(0) stays loaded. The script's last move then finds nothing at kOnA1, so the log
             // ends with the click.
             if (i != 0) a.Unload(i);
           }
         },
         {"A1 move", "A1 down", "A1 up", "A1 click"}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// --- handlers that fail

struct FailureCase {
  const char* name;
  const char* trigger;
  bool toolkit_error;  // a zel::Error, else something that is no std::exception at all
  Log expected;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HandlerFailureTest : public DispatchTest, public testing::WithParamInterface<FailureCase> {};

// The error goes to the sink and the remaining events are still dispatched.
TEST_P(HandlerFailureTest, ReportsAndGoesOn) {
  const FailureCase& c = GetParam();
  std::vector<int32_t> numbers;
  surface_.SetErrorSink([&](const std::exception& e) {
    const auto* error = dynamic_cast<const Error*>(&e);
    // -1 stands for an exception that is not a zel::Error, which is how the thrown 42 has to
    // arrive: the sink takes a std::exception, so the dispatch must hand it one in place of the
    // int.
    numbers.push_back(error ? error->Number() : -1);
  });
  hook_ = [&](const std::string& entry) {
    if (entry != c.trigger) return;
    if (c.toolkit_error) throw Error(kErrObjectNotSet, "test", "Object not set");
    throw 42;
  };
  EXPECT_NO_THROW(Run({Move(kOnA), Down(kOnA), Up(kOnA), Move(kOnB)}));
  EXPECT_EQ(log_, c.expected);
  // Exactly one report, as each trigger occurs once in the script.
  EXPECT_EQ(numbers, std::vector<int32_t>{c.toolkit_error ? kErrObjectNotSet : -1});
}

// The same log for every case, because a failing handler must not change what follows. An "up"
// that throws is still followed by its click, unlike an "up" that unloads its element.
const Log kFullLog{"A0 move", "A0 down", "A0 up", "A0 click", "B0 move"};

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerFailureTest,
                         testing::ValuesIn(std::vector<FailureCase>{
                             {"Move", "A0 move", true, kFullLog},
                             {"Down", "A0 down", true, kFullLog},
                             {"UpStillClicks", "A0 up", true, kFullLog},
                             {"Click", "A0 click", true, kFullLog},
                             {"NonStandardThrowInUp", "A0 up", false, kFullLog},
                             {"NonStandardThrowInClick", "A0 click", false, kFullLog},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchTest, ThrowingSinkDoesNotStopTheDispatch) {
  // Both moves fail in the handler and again in the sink; the second move is logged only if the
  // first sink failure was contained.
  surface_.SetErrorSink([](const std::exception&) { throw std::runtime_error("sink"); });
  hook_ = [](const std::string&) { throw std::runtime_error("handler"); };
  EXPECT_NO_THROW(Run({Move(kOnA), Move(kOnB)}));
  EXPECT_EQ(log_, (Log{"A0 move", "B0 move"}));
}

TEST_F(DispatchTest, DefaultSinkWritesToStandardError) {
  // A null sink brings back the default one in place of the fixture's, which would have kept the
  // message in errors_.
  surface_.SetErrorSink(nullptr);
  hook_ = [](const std::string&) { throw Error(kErrTypeMismatch, "test", "Type mismatch"); };
  testing::internal::CaptureStderr();
  Run({Move(kOnA)});
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("Type mismatch"), std::string::npos) << printed;
}

}  // namespace
}  // namespace zel::ui
