// One present a turn of the real window's loop, however many changes arrive in it: two
// controls that each change, an expose beside a change, an expose alone. Runs on a private X
// server (with_xvfb.sh).
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "ui/backends/sdl_window.h"
#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"

namespace zel::ui {
namespace {

float Tw(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// A control 80 pixels wide whose one label takes a new colour at every move over it.
struct LitControl {
  explicit LitControl(int left) {
    control.SetLeft(Tw(left));
    control.SetSize(Tw(80), Tw(60));
    control.GetSurface().SetSize(Tw(80), Tw(60));
    label(0).SetWidth(Tw(80));
    label(0).SetHeight(Tw(60));
    label.Handlers().mouse_move = [this](int, const MouseArgs&) {
      label(0).SetBackColor(Rgb(static_cast<uint8_t>(++moves * 40), 90, 90));
    };
  }
  UserControl control;
  LabelFamily label{control.GetSurface(), "Lit"};
  int moves = 0;
};

struct TurnCase {
  const char* name;
  std::vector<int> moves_at;  // window x of each motion pushed before the turn
  bool expose;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class PresentOnceTest : public ::testing::TestWithParam<TurnCase> {
 protected:
  void SetUp() override {
    form_.SetCaption("ZelPresentProbe");
    form_.SetClientSize(Tw(160), Tw(60));
    form_.AddControl(&left_.control);
    form_.AddControl(&right_.control);
    try {
      window_ = std::make_unique<SdlWindow>(form_, 1.0);
    } catch (const std::exception& e) {
      GTEST_SKIP() << e.what();
    }
    window_->Poll();
    window_->Frame();
    window_->SetPresentObserver([this] { ++presents_; });
  }
  void Push(const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); }

  Form form_;
  LitControl left_{0};
  LitControl right_{80};
  std::unique_ptr<SdlWindow> window_;
  int presents_ = 0;
};

TEST_P(PresentOnceTest, OneTurnPresentsOnce) {
  // Whatever the server sent since opening (its expose, the real pointer) is taken first.
  for (int i = 0; i < 3; ++i) window_->Poll();
  presents_ = 0;
  const int moves_before = left_.moves + right_.moves;
  for (int x : GetParam().moves_at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_->WindowId();
    e.motion.x = x;
    e.motion.y = 30;
    Push(e);
  }
  if (GetParam().expose) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_->WindowId();
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    Push(e);
  }
  window_->Poll();
  EXPECT_EQ(presents_, 1);
  EXPECT_EQ(left_.moves + right_.moves - moves_before,
            static_cast<int>(GetParam().moves_at.size()));
}

INSTANTIATE_TEST_SUITE_P(Turns, PresentOnceTest,
                         ::testing::ValuesIn(std::vector<TurnCase>{
                             {"TwoControlsEachChanged", {40, 120}, false},
                             {"OneControlChangedTwice", {30, 50}, false},
                             {"AnExposeBesideAChange", {40}, true},
                             {"AnExposeAlone", {}, true},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::ui
