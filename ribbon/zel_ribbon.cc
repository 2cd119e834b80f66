// Creation of the control and the wiring of its element families' mouse handlers.
#include "ribbon/zel_ribbon.h"

#include "ribbon/build/attempt.h"
#include "ribbon/collapse/collapse_state.h"
#include "ribbon/design_data.h"
#include "ribbon/items/frame_tones.h"
#include "ribbon/ribbon_impl.h"

namespace zel {

// control_ must exist before elements_, which is built on its surface, and views_ is made from
// elements_. The design is applied first, so that it is in place when UserControl_Initialize reads
// Barra2's height.
ZelRibbon::Impl::Impl(ZelRibbon& owner)
    : owner_(owner),
      control_(std::make_unique<RibbonControl>(*this)),
      elements_(control_->GetSurface()),
      views_(ViewsOf(elements_)) {
  ApplyRibbonDesign(GetSurface());
  UserControl_Initialize();
  ConnectHandlers();
}

// The elements go before the control whose surface holds them.
ZelRibbon::Impl::~Impl() = default;

ui::Surface& ZelRibbon::Impl::GetSurface() { return control_->GetSurface(); }
const ui::Surface& ZelRibbon::Impl::GetSurface() const { return control_->GetSurface(); }
void ZelRibbon::Impl::SetHeight(float height) { control_->SetHeight(height); }

ui::Color ZelRibbon::Impl::BackColor() const { return control_->BackColor(); }
ui::Color ZelRibbon::Impl::ForeColor() const { return control_->ForeColor(); }
float ZelRibbon::Impl::Left() const { return control_->Left(); }
float ZelRibbon::Impl::Top() const { return control_->Top(); }
float ZelRibbon::Impl::Width() const { return control_->Width(); }
float ZelRibbon::Impl::Height() const { return control_->Height(); }

void ZelRibbon::Impl::UserControl_Initialize() {
  RibbonElements& e = elements_;
  // At the 15 units to a pixel that the width below implies (30720 for 2048 pixels), -390 is 26
  // pixels above zero. The side pieces copy Barra2's top, so it has to be set before theirs.
  e.Barra2(0).SetTop(-390);
  e.BarraLeft(0).SetTop(e.Barra2(0).Top());
  e.BarraRight(0).SetTop(e.Barra2(0).Top());
  control_->SetBackColor(0x404040);
  control_->SetForeColor(ui::kSysWindowText);
  SetHeight(e.Barra2(0).Height());
  // The body spans 2048 pixels whatever the control's width.
  e.Barra2(0).SetWidth(30720);
  // Zero counts are enough to empty the tables: the next Add call takes slot 0 and overwrites what
  // is there. An empty CurrentTab lets the first tab added become current.
  tables_.ButCount = 0;
  tables_.TabCount = 0;
  tables_.CatCount = 0;
  tables_.CurrentTab.clear();
  // Every hit area loaded later copies this.
  e.TabMouse(0).SetBackStyle(ui::BackStyle::kTransparent);
  e.CatMouse(0).SetBackStyle(ui::BackStyle::kTransparent);
  e.ButMouse(0).SetBackStyle(ui::BackStyle::kTransparent);
}

void ZelRibbon::Impl::ConnectHandlers() {
  RibbonElements& e = elements_;
  // Adapts a function of the index alone to the mouse handler's signature, for handlers that have
  // no use for the pointer's position.
  auto move = [](auto fn) { return [fn](int index, const ui::MouseArgs&) { fn(index); }; };
  auto background = move([this](int) { ClearAllHover(); });
  e.Barra2.Handlers().mouse_move = background;
  e.BarraLeft.Handlers().mouse_move = background;
  e.BarraRight.Handlers().mouse_move = background;
  // Tabs, categories and buttons are hovered one level at a time: this handler passes its index to
  // its own level and -1, no element, to the other two, so a pointer that jumps here from a button
  // doesn't leave that button hovered.
  e.TabMouse.Handlers().mouse_move = move([this](int i) {
    HoverTab(i);
    HoverCat(-1);
    HoverButton(-1);
  });
  auto category = move([this](int i) {
    HoverTab(-1);
    HoverCat(i);
    HoverButton(-1);
  });
  e.CatMouse.Handlers().mouse_move = category;
  e.Cat_Dlg.Handlers().mouse_move = category;
  e.Cat_Dlg_on.Handlers().mouse_move = move([this](int i) { CatDlgOn_MouseMove(i); });
  e.ButMouse.Handlers().mouse_move = [this](int i, const ui::MouseArgs& args) {
    // The hover of the button as a whole comes first; the part to light is then chosen from the
    // pointer's height on every move, so moving within one split button still switches parts.
    ButMouse_MouseMove(i);
    // A split button lights the part under the pointer alone.
    if (ButtonIsSplit(i)) {
      const SwallowedInto swallowed(GetSurface().Errors());
      Attempt([&] {
        LightPart(groups_.button, i,
                  InDropDownPart(i, args.y) ? ui::LitPart::kBelow : ui::LitPart::kAbove,
                  SplitLine(elements_, i));
      });
    }
  };
  // The second argument is true just for a press in the drop-down part of a split button; for
  // other buttons the position is not looked at.
  e.ButMouse.Handlers().mouse_down = [this](int i, const ui::MouseArgs& args) {
    ButMouse_MouseDown(i, ButtonIsSplit(i) && InDropDownPart(i, args.y));
  };
  e.ButMouse.Handlers().mouse_up = move([this](int i) { ButMouse_MouseUp(i); });
  e.ButMouse.Handlers().click = [this](int i) { ButMouse_Click(i); };
  e.Cat_Dlg_over.Handlers().click = [this](int i) { CatDlgOver_Click(i); };
  e.TabMouse.Handlers().click = [this](int i) { TabMouse_Click(i); };
  GetSurface().SetKeyHandler([this](const ui::KeyArgs& k) {
    if (k.down) {
      KeyDown(k.key, k.modifiers);
    } else {
      KeyUp(k.key, k.modifiers);
    }
  });
  // The pointer takes over from the keyboard at its first press.
  GetSurface().SetPressObserver([this] {
    keyboard_.alt_alone = false;
    LeaveKeyboard();
    NotifyAccessible();
  });
}

void ZelRibbon::Impl::Raise(const RibbonEvent& event, const std::string& id,
                            const std::string& caption) {
  // An event that is not set is skipped, so callers need not test it first.
  if (event) event(id, caption);
}

}  // namespace zel
