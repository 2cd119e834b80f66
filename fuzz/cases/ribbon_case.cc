// An interpreter that turns bytes into host calls and pointer input against one themed ribbon,
// checking the ribbon's invariants after every step.
#include <memory>
#include <string>

#include "fuzz/cases/byte_reader.h"
#include "fuzz/cases/cases.h"
#include "fuzz/cases/demo_icons.h"
#include "fuzz/cases/private_tmpdir.h"
#include "fuzz/cases/ribbon_values.h"
#include "fuzz/cases/ribbon_watch.h"
#include "ribbon/zel_ribbon.h"
#include "ui/backends/headless_window.h"
#include "ui/core/input.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"

namespace zel::fuzz {
namespace {

// Enough for every table to fill up and overflow; longer programs only repeat themselves.
constexpr int kMaxSteps = 400;
// Host handlers that call back into the control may nest through the panel build's event
// dispatch; deeper nesting finds nothing new.
constexpr int kMaxHandlerDepth = 3;

constexpr float kRibbonHeight = 1740;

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
  explicit RibbonProgram(std::span<const uint8_t> data)
      : in_(data), values_(in_, ribbon_), watch_(ribbon_) {
    form_.SetClientSize(9525, 3030);
    ribbon_.UserControl_InitProperties();
    ControlOf(ribbon_).SetSize(9525, kRibbonHeight);
    ribbon_.SetImageList(&DemoIcons());
    form_.AddControl(&ControlOf(ribbon_));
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
      CheckStep();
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
    if (!HostCall(op)) PointerInput(op);
  }

  // Returns false for an op that is not a host call.
  bool HostCall(Op op) {
    switch (op) {
      case Op::kAddTab:
        Host([&] {
          const std::string id = values_.Id(), caption = values_.Text();
          ribbon_.AddTab(id, caption);
        });
        return true;
      case Op::kAddCat:
        Host([&] {
          const std::string id = values_.Id(), tab = values_.TabRef(), caption = values_.Text();
          const bool launcher = in_.Bool();
          ribbon_.AddCat(id, tab, caption, launcher);
        });
        return true;
      case Op::kAddButton:
        Host([&] {
          const std::string id = values_.Id(), cat = values_.CatRef(), caption = values_.Text();
          const int16_t icon = in_.Bool() ? static_cast<int16_t>(1 + in_.Byte() % 11) : in_.Int16();
          const bool more = in_.Bool();
          ribbon_.AddButton(id, cat, caption, icon, more, values_.Text());
        });
        return true;
      case Op::kTheme:
        ribbon_.SetTheme(in_.Int16());
        return true;
      case Op::kButtonCenter:
        Host([&] { ribbon_.SetButtonCenter(values_.AnyVariant()); });
        return true;
      case Op::kRefresh:
        watch_.Refresh();
        return true;
      case Op::kResize:
        // The host may ask for any size; the height rule puts the height back.
        {
          const int16_t width = in_.Int16(), height = in_.Int16();
          ControlOf(ribbon_).SetSize(width, height);
        }
        ribbon_.Resize();
        return true;
      case Op::kBackground:
        Host([&] { ribbon_.LoadBackground(); });
        return true;
      case Op::kImageList:
        ribbon_.SetImageList(in_.Bool() ? &DemoIcons() : nullptr);
        return true;
      default:
        return false;
    }
  }

  void PointerInput(Op op) {
    switch (op) {
      case Op::kMove:
        Dispatch(ui::InputType::kMove, ui::MouseButton::kNone);
        break;
      case Op::kPress:
        Dispatch(ui::InputType::kDown, values_.AnyButton());
        break;
      case Op::kRelease:
        Dispatch(ui::InputType::kUp, values_.AnyButton());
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
          const ui::MouseButton button = values_.AnyButton();
          ControlOf(ribbon_).GetSurface().PostInput(values_.Event(type, button));
        }
        ControlOf(ribbon_).GetSurface().DoEvents();
        break;
      case Op::kWindowMove: {
        int x = 0, y = 0;
        values_.Point(x, y);
        window_->MoveTo(x, y);
        break;
      }
      case Op::kWindowPress:
        window_->Press(values_.AnyButton());
        break;
      case Op::kWindowRelease:
        window_->Release(values_.AnyButton());
        break;
      case Op::kWindowWait:
        window_->Wait(in_.Byte() * 8);
        window_->Frame();
        break;
      default:
        break;
    }
  }

  void CheckStep() const {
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

  // --- host handlers, which call back into the control as a host may
  void OnTabClick() {
    if (depth_ >= kMaxHandlerDepth) return;
    ++depth_;
    const uint8_t what = in_.Byte();
    if (what & 1) watch_.Refresh();
    if (what & 2) {
      const std::string id = values_.Id(), caption = values_.Text();
      Host([&] { ribbon_.AddTab(id, caption); });
    }
    if (what & 4) watch_.Refresh();
    --depth_;
  }

  void OnOtherClick() {
    if (depth_ >= kMaxHandlerDepth) return;
    ++depth_;
    if (in_.Byte() & 1) watch_.Refresh();
    --depth_;
  }

  void Dispatch(ui::InputType type, ui::MouseButton button) {
    ControlOf(ribbon_).GetSurface().Dispatch(values_.Event(type, button));
  }

  void QueueClick() {
    ui::InputEvent move = values_.Event(ui::InputType::kMove, ui::MouseButton::kNone);
    ui::Surface& surface = ControlOf(ribbon_).GetSurface();
    surface.PostInput(move);
    surface.PostInput({ui::InputType::kDown, move.x, move.y, ui::MouseButton::kLeft});
    surface.PostInput({ui::InputType::kUp, move.x, move.y, ui::MouseButton::kLeft});
  }

  void Click() {
    ui::InputEvent move = values_.Event(ui::InputType::kMove, ui::MouseButton::kNone);
    ui::Surface& surface = ControlOf(ribbon_).GetSurface();
    surface.Dispatch(move);
    surface.Dispatch({ui::InputType::kDown, move.x, move.y, ui::MouseButton::kLeft});
    surface.Dispatch({ui::InputType::kUp, move.x, move.y, ui::MouseButton::kLeft});
  }

  ByteReader in_;
  ui::Form form_;
  ZelRibbon ribbon_;
  RibbonValues values_;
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
