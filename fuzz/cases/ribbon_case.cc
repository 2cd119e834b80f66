// An interpreter that turns bytes into host calls and pointer input against one themed ribbon,
// checking the ribbon's invariants after every step.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/cases/byte_reader.h"
#include "fuzz/cases/cases.h"
#include "fuzz/cases/demo_icons.h"
#include "fuzz/cases/private_tmpdir.h"
#include "fuzz/cases/ribbon_watch.h"
#include "ribbon/zel_ribbon.h"
#include "ui/element_family.h"
#include "ui/error.h"
#include "ui/headless_window.h"
#include "ui/input.h"
#include "ui/user_control.h"
#include "ui/variant.h"

namespace zel::fuzz {
namespace {

// Enough for every table to fill up and overflow; longer programs only repeat themselves.
constexpr int kMaxSteps = 400;
// Host handlers that call back into the control may nest through the panel build's event
// dispatch; deeper nesting finds nothing new.
constexpr int kMaxHandlerDepth = 3;

constexpr float kRibbonHeight = 1740;

constexpr std::array<std::string_view, 6> kTargets = {"TabMouse",     "CatMouse", "ButMouse",
                                                      "Cat_Dlg_over", "Cat_Dlg",  "Cat_Dlg_on"};

enum class Op : uint8_t {
  kAddTab,
  kAddCat,
  kAddButton,
  kTheme,
  kButtonCenter,
  kRefresh,
  kMove,
  kPress,
  kRelease,
  kClickInBuild,  // queued, so that the panel build's own event dispatch delivers it
  kClick,
  kQueueAndDispatch,
  kResize,
  kBackground,
  kImageList,
  kWindowMove,  // through the headless window: routed, dispatched, repainted
  kWindowPress,
  kWindowRelease,
  kWindowWait,  // lets a tooltip come due
  kCount
};

class RibbonProgram {
 public:
  explicit RibbonProgram(std::span<const uint8_t> data) : in_(data), watch_(ribbon_) {
    form_.SetClientSize(9525, 3030);
    ribbon_.UserControl_InitProperties();
    ribbon_.SetSize(9525, kRibbonHeight);
    ribbon_.SetImageList(&DemoIcons());
    form_.AddControl(&ribbon_);
    ribbon_.TabClick = [this](const std::string&, const std::string&) { OnTabClick(); };
    ribbon_.ButtonClick = [this](const std::string&, const std::string&) {
      ++button_events_;
      OnOtherClick();
    };
    ribbon_.CatClick = [this](const std::string&, const std::string&) { OnOtherClick(); };
    ribbon_.SetTheme(in_.Byte() % 3);
    // Made last: it hooks the ribbon's event dispatch, so every panel build repaints.
    window_ = std::make_unique<ui::HeadlessWindow>(form_);
  }

  void Run() {
    for (int step = 0; step < kMaxSteps && !in_.Empty(); ++step) {
      Step(static_cast<Op>(in_.Byte() % static_cast<uint8_t>(Op::kCount)));
      watch_.Check();
      if (watch_.ButMouseClicks() != button_events_) {
        throw InvariantBroken(std::to_string(watch_.ButMouseClicks()) + " button clicks raised " +
                              std::to_string(button_events_) + " ButtonClick events");
      }
      // Whatever size the host asked for, the height rule holds.
      if (ribbon_.Height() != kRibbonHeight) {
        throw InvariantBroken("the ribbon is " + std::to_string(ribbon_.Height()) + " twips high");
      }
      CheckNoLeftoverFiles();
    }
  }

 private:
  // The host side: errors the control raises for bad calls are expected and dropped.
  template <class Call>
  static void Host(Call&& call) {
    try {
      call();
    } catch (const ui::Error&) {
    }
  }

  void Step(Op op) {
    switch (op) {
      case Op::kAddTab:
        Host([&] { ribbon_.AddTab(Id(), Text()); });
        break;
      case Op::kAddCat:
        Host([&] { ribbon_.AddCat(Id(), TabRef(), Text(), in_.Bool()); });
        break;
      case Op::kAddButton:
        Host([&] {
          const std::string id = Id(), cat = CatRef(), caption = Text();
          const int16_t icon = in_.Bool() ? static_cast<int16_t>(1 + in_.Byte() % 11) : in_.Int16();
          const bool more = in_.Bool();
          ribbon_.AddButton(id, cat, caption, icon, more, Text());
        });
        break;
      case Op::kTheme:
        ribbon_.SetTheme(in_.Int16());
        break;
      case Op::kButtonCenter:
        Host([&] { ribbon_.SetButtonCenter(AnyVariant()); });
        break;
      case Op::kRefresh:
        watch_.Refresh();
        break;
      case Op::kMove:
        Dispatch(ui::InputType::kMove, ui::MouseButton::kNone);
        break;
      case Op::kPress:
        Dispatch(ui::InputType::kDown, AnyButton());
        break;
      case Op::kRelease:
        Dispatch(ui::InputType::kUp, AnyButton());
        break;
      case Op::kClickInBuild:
        QueueClick();
        watch_.Refresh();
        break;
      case Op::kClick:
        Click();
        break;
      case Op::kQueueAndDispatch:
        for (int n = in_.Byte() % 8; n > 0; --n) {
          const auto type = static_cast<ui::InputType>(in_.Byte() % 4);
          ribbon_.GetSurface().PostInput(Event(type, AnyButton()));
        }
        ribbon_.GetSurface().DoEvents();
        break;
      case Op::kResize:
        // The host may ask for any size; the height rule puts the height back.
        ribbon_.SetSize(in_.Int16(), in_.Int16());
        ribbon_.Resize();
        break;
      case Op::kBackground:
        Host([&] { ribbon_.LoadBackground(); });
        break;
      case Op::kImageList:
        ribbon_.SetImageList(in_.Bool() ? &DemoIcons() : nullptr);
        break;
      case Op::kWindowMove: {
        int x = 0, y = 0;
        Point(x, y);
        window_->MoveTo(x, y);
        break;
      }
      case Op::kWindowPress:
        window_->Press(AnyButton());
        break;
      case Op::kWindowRelease:
        window_->Release(AnyButton());
        break;
      case Op::kWindowWait:
        window_->Wait(in_.Byte() * 8);
        window_->Frame();
        break;
      case Op::kCount:
        break;
    }
  }

  // --- host handlers, which call back into the control as a host may
  void OnTabClick() {
    if (depth_ >= kMaxHandlerDepth) return;
    ++depth_;
    const uint8_t what = in_.Byte();
    if (what & 1) watch_.Refresh();
    if (what & 2) Host([&] { ribbon_.AddTab(Id(), Text()); });
    if (what & 4) watch_.Refresh();
    --depth_;
  }

  void OnOtherClick() {
    if (depth_ >= kMaxHandlerDepth) return;
    ++depth_;
    if (in_.Byte() & 1) watch_.Refresh();
    --depth_;
  }

  // --- values
  // Mostly a few short IDs, so that tabs, categories and buttons find each other; sometimes
  // any bytes at all.
  std::string Id() {
    const uint8_t kind = in_.Byte();
    if (kind < 192) return std::string(1, static_cast<char>('1' + kind % 4));
    return in_.String(12);
  }

  // Any bytes: invalid UTF-8, lone CR and LF and CR LF pairs included.
  std::string Text() {
    std::string text = in_.String(24);
    if (in_.Byte() % 4 == 0) text.insert(text.size() / 2, "\r\n");
    return text;
  }

  std::string TabRef() {
    const RibbonTables& t = ribbon_.Tables();
    if (t.TabCount > 0 && in_.Bool()) return t.TabID[in_.Byte() % t.TabCount];
    return Id();
  }

  std::string CatRef() {
    const RibbonTables& t = ribbon_.Tables();
    if (t.CatCount > 0 && in_.Bool()) return t.CatID[in_.Byte() % t.CatCount];
    return Id();
  }

  ui::Variant AnyVariant() {
    switch (in_.Byte() % 6) {
      case 0:
        return ui::Variant();
      case 1:
        return ui::Variant(in_.Bool());
      case 2:
        return ui::Variant(static_cast<int64_t>(in_.Int32()));
      case 3:
        return ui::Variant(in_.Double());
      case 4:
        return ui::Variant(in_.String(8));
      default:
        return ui::Variant(in_.Bool() ? "True" : "false");
    }
  }

  ui::MouseButton AnyButton() {
    static constexpr std::array<ui::MouseButton, 4> kButtons = {
        ui::MouseButton::kLeft, ui::MouseButton::kRight, ui::MouseButton::kMiddle,
        ui::MouseButton::kNone};
    return kButtons[in_.Byte() % kButtons.size()];
  }

  // A point over a chosen element most of the time, anywhere (far outside included) else.
  void Point(int& x, int& y) {
    switch (in_.Byte() % 4) {
      case 0:
        x = in_.Int16();
        y = in_.Int16();
        return;
      case 3:
        x = (in_.Byte() | (in_.Byte() << 8)) % 660;
        y = in_.Byte() % 128;
        return;
      default:
        break;
    }
    const ui::FamilyBase* family = ribbon_.GetSurface().Family(kTargets[in_.Byte() % 6]);
    const std::vector<int> loaded = family->LoadedIndexes();
    const ui::Bounds& b = family->At(loaded[in_.Byte() % loaded.size()]).GetBounds();
    const float fx = in_.Byte() / 255.0f, fy = in_.Byte() / 255.0f;
    x = static_cast<int>(std::floor((b.left + fx * b.width) / ui::kTwipsPerPixel));
    y = static_cast<int>(std::floor((b.top + fy * b.height) / ui::kTwipsPerPixel));
  }

  ui::InputEvent Event(ui::InputType type, ui::MouseButton button) {
    ui::InputEvent event{type, 0, 0, button};
    Point(event.x, event.y);
    return event;
  }

  void Dispatch(ui::InputType type, ui::MouseButton button) {
    ribbon_.GetSurface().Dispatch(Event(type, button));
  }

  void QueueClick() {
    ui::InputEvent move = Event(ui::InputType::kMove, ui::MouseButton::kNone);
    ui::Surface& surface = ribbon_.GetSurface();
    surface.PostInput(move);
    surface.PostInput({ui::InputType::kDown, move.x, move.y, ui::MouseButton::kLeft});
    surface.PostInput({ui::InputType::kUp, move.x, move.y, ui::MouseButton::kLeft});
  }

  void Click() {
    ui::InputEvent move = Event(ui::InputType::kMove, ui::MouseButton::kNone);
    ui::Surface& surface = ribbon_.GetSurface();
    surface.Dispatch(move);
    surface.Dispatch({ui::InputType::kDown, move.x, move.y, ui::MouseButton::kLeft});
    surface.Dispatch({ui::InputType::kUp, move.x, move.y, ui::MouseButton::kLeft});
  }

  ByteReader in_;
  ui::Form form_;
  ZelRibbon ribbon_;
  RibbonWatch watch_;
  std::unique_ptr<ui::HeadlessWindow> window_;
  int depth_ = 0;
  int64_t button_events_ = 0;
};

}  // namespace

void RunRibbonCase(std::span<const uint8_t> data) {
  UsePrivateTmpDir();
  RibbonProgram program(data);
  program.Run();
}

}  // namespace zel::fuzz
