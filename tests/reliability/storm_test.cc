// 100,000 random pointer events over a full ribbon, with a host whose TabClick handler
// refreshes the ribbon and adds tabs from inside the click.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "fuzz/cases/demo_icons.h"
#include "fuzz/cases/ribbon_watch.h"
#include "ribbon/zel_ribbon.h"
#include "tests/skins/support/scoped_tmpdir.h"
#include "ui/core/element_family.h"
#include "ui/core/input.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::reliability {
namespace {

constexpr int kEvents = 100000;
// One tab short of full, so that the handler's first AddTab fills the table and the later
// ones are refused.
constexpr int kTabs = kMaxTabs - 1;
// Buttons twice, since their clicks take a press and a release on the same one.
constexpr std::array<std::string_view, 7> kTargets = {
    "TabMouse", "CatMouse", "ButMouse", "ButMouse", "Cat_Dlg_over", "Cat_Dlg", "Cat_Dlg_on"};

class EventStorm : public ::testing::Test {
 protected:
  EventStorm() : watch_(ribbon_) {
    ribbon_.UserControl_InitProperties();
    // Wide enough that every tab of the full strip can be hit.
    ControlOf(ribbon_).SetSize(30720, 1740);
    ribbon_.SetImageList(&fuzz::DemoIcons());
    ribbon_.SetTheme(1);
    for (int i = 0; i < kTabs; ++i)
      ribbon_.AddTab("t" + std::to_string(i), "Tab " + std::to_string(i));
    // Two categories on each of the first tabs; every third has a dialog launcher.
    for (int i = 0; i < kMaxCats; ++i) {
      ribbon_.AddCat("c" + std::to_string(i), "t" + std::to_string(i / 2),
                     "Group\r\n" + std::to_string(i), i % 3 == 0);
    }
    for (int j = 0; j < kMaxButtons; ++j) {
      ribbon_.AddButton("b" + std::to_string(j), "c" + std::to_string(j % kMaxCats),
                        j % 5 == 0 ? "Two\r\nlines" : "Button " + std::to_string(j),
                        static_cast<int16_t>(1 + j % 11), j % 4 == 0);
    }
    ribbon_.ButtonClick = [this](const std::string&, const std::string&) { ++button_clicks_; };
    ribbon_.TabClick = [this](const std::string&, const std::string&) { OnTabClick(); };
    watch_.Refresh();
  }

  void OnTabClick() {
    ++tab_clicks_;
    if (tab_clicks_ % 3 == 0) watch_.Refresh();
    if (tab_clicks_ % 4 == 0) {
      try {
        ribbon_.AddTab("extra" + std::to_string(tab_clicks_), "Extra");
      } catch (const Error& e) {
        EXPECT_EQ(e.Number(), ui::kErrSubscriptOutOfRange);
        ++refused_tabs_;
      }
      watch_.Refresh();
    }
  }

  // Over a random element most of the time, else anywhere around the control.
  ui::InputEvent RandomEvent(ui::InputType type, ui::MouseButton button) {
    ui::InputEvent ev{type, 0, 0, button};
    if (Chance(0.3)) {
      ev.x = Between(-20, 2100);
      ev.y = Between(-10, 130);
      return ev;
    }
    const ui::FamilyBase* family =
        ControlOf(ribbon_).GetSurface().Family(kTargets[Between(0, kTargets.size() - 1)]);
    const std::vector<int> loaded = family->LoadedIndexes();
    const ui::Bounds& b = family->At(loaded[Between(0, loaded.size() - 1)]).GetBounds();
    std::uniform_real_distribution<float> f(0, 1);
    ev.x = static_cast<int>(std::floor((b.left + f(rng_) * b.width) / ui::kTwipsPerPixel));
    ev.y = static_cast<int>(std::floor((b.top + f(rng_) * b.height) / ui::kTwipsPerPixel));
    return ev;
  }

  ui::MouseButton RandomButton() {
    const int n = Between(0, 9);
    return n < 7   ? ui::MouseButton::kLeft
           : n < 9 ? ui::MouseButton::kRight
                   : ui::MouseButton::kMiddle;
  }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  skins::testing::ScopedTmpDir tmp_;
  ZelRibbon ribbon_;
  fuzz::RibbonWatch watch_;
  std::mt19937 rng_{20261218};
  ui::InputEvent last_down_;
  int64_t button_clicks_ = 0;
  int64_t tab_clicks_ = 0;
  int64_t refused_tabs_ = 0;
};

TEST_F(EventStorm, KeepsEveryInvariantAndOneButtonClickPerDispatchedClick) {
  ui::Surface& surface = ControlOf(ribbon_).GetSurface();
  int64_t in_build = 0;
  for (int sent = 0; sent < kEvents;) {
    const int kind = Between(0, 19);
    if (kind < 8) {
      surface.Dispatch(RandomEvent(ui::InputType::kMove, ui::MouseButton::kNone));
      ++sent;
    } else if (kind < 12) {
      last_down_ = RandomEvent(ui::InputType::kDown, RandomButton());
      surface.Dispatch(last_down_);
      ++sent;
    } else if (kind < 19) {
      // Mostly where the last press was, as a hand clicks; else a drag to anywhere.
      ui::InputEvent up = RandomEvent(ui::InputType::kUp, RandomButton());
      if (Chance(0.6)) up = {ui::InputType::kUp, last_down_.x, last_down_.y, last_down_.button};
      surface.Dispatch(up);
      ++sent;
    } else {
      // A press and release queued, so that the next panel build dispatches them.
      ui::InputEvent down = RandomEvent(ui::InputType::kDown, ui::MouseButton::kLeft);
      surface.PostInput({ui::InputType::kMove, down.x, down.y, ui::MouseButton::kNone});
      surface.PostInput(down);
      surface.PostInput({ui::InputType::kUp, down.x, down.y, ui::MouseButton::kLeft});
      watch_.Refresh();
      sent += 3;
      in_build += 3;
    }
    if (sent % 10000 < 3) {
      ASSERT_NO_THROW(watch_.Check()) << "after " << sent << " events";
    }
  }
  ASSERT_NO_THROW(watch_.Check());
  EXPECT_EQ(watch_.ButMouseClicks(), button_clicks_);
  // The storm must have reached what it is meant to test.
  EXPECT_GT(button_clicks_, 300);
  EXPECT_GT(tab_clicks_, 1000);
  EXPECT_GT(refused_tabs_, 0);
  EXPECT_EQ(ribbon_.Tables().TabCount, kMaxTabs);
  EXPECT_THAT(tmp_.LrpFiles(), ::testing::IsEmpty());
  std::cout << "storm: " << kEvents << " events (" << in_build << " inside panel builds), "
            << button_clicks_ << " button clicks, " << tab_clicks_ << " tab clicks, "
            << refused_tabs_ << " refused AddTab calls\n";
}

}  // namespace
}  // namespace zel::reliability
