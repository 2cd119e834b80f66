// The pressed look of buttons and the click events of buttons and dialog launchers. A disabled
// button or launcher takes none of them.
#include "ribbon/build/attempt.h"
#include "ribbon/items/frame_tones.h"
#include "ribbon/ribbon_impl.h"

namespace zel {

void ZelRibbon::Impl::ButMouse_MouseDown(int index, bool drop_down) {
  const SwallowedInto swallowed(GetSurface().Errors());
  if (!ButtonUsable(index)) return;
  items_.drop_down_press = drop_down ? index : ItemMap::kNone;
  // While the button is held its frame deepens, a checked one deeper than it rests.
  const int entry = ButtonEntry(index);
  const bool checked = entry != ItemMap::kNone && tables_.ButChecked[entry];
  const skins::StateTones& tones = skins::StateTonesOf(Theme_, color_scheme_);
  ToneFrame(groups_.button.pressed_frame, index, checked ? tones.checked_pressed : tones.pressed,
            ui::PictureLook::kNormal);
  elements_.Button_left_over(index).SetVisible(true);
  elements_.Button_center_over(index).SetVisible(true);
  elements_.Button_right_over(index).SetVisible(true);
  NotifyAccessible();
}

void ZelRibbon::Impl::ButMouse_MouseUp(int index) {
  const SwallowedInto swallowed(GetSurface().Errors());
  if (!ButtonUsable(index)) return;
  elements_.Button_left_over(index).SetVisible(false);
  elements_.Button_center_over(index).SetVisible(false);
  elements_.Button_right_over(index).SetVisible(false);
  const int entry = ButtonEntry(index);
  if (entry != ItemMap::kNone && tables_.ButChecked[entry]) RestPressedFrame(index);
  NotifyAccessible();
}

void ZelRibbon::Impl::ButMouse_Click(int index) {
  if (!ButtonUsable(index)) return;
  const bool drop_down = items_.drop_down_press == index;
  items_.drop_down_press = ItemMap::kNone;
  if (drop_down || ClickOpensMenu(index)) {
    DropDown(index);
    return;
  }
  // Copies: the host's handler may rebuild the panel and unload these elements.
  const std::string id = ButtonID(index);
  const std::string caption = elements_.Button_Caption(index).Caption();
  ClosePanelPopups();
  Raise(owner_.ButtonClick, id, caption);
}

// The keyboard and accessibility press a button through the pointer's own three routines, so
// each shows and hides the pressed frame and raises what a click of the pointer raises.
void ZelRibbon::Impl::ClickButton(int k, bool drop_down) {
  struct ByKeys {
    bool& flag;
    ~ByKeys() { flag = false; }
  } by_keys{activating_by_keys_ = true};
  ButMouse_MouseDown(k, drop_down);
  ButMouse_MouseUp(k);
  ButMouse_Click(k);
}

void ZelRibbon::Impl::CatDlgOver_Click(int index) {
  if (!LauncherUsable(index)) return;
  const std::string id = BlockID(index);
  const std::string caption = elements_.Cat_Caption(index).Caption();
  ClosePanelPopups();
  Raise(owner_.CatClick, id, caption);
}

}  // namespace zel
