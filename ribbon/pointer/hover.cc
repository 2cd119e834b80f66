// Hover highlighting. The lit state is nothing but the Visible flags of the hover pieces:
// every move makes one pass over all tabs, categories and buttons.
#include <charconv>

#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

// Clears every index up to the hit-area family's bound except `index`, which is lit. With
// index -1 everything is cleared.
template <class Clear, class Light>
void HoverPass(int index, int upper_bound, Clear clear, Light light) {
  if (index < 0) {
    for (int j = 0; j <= upper_bound; ++j) clear(j);
    return;
  }
  for (int j = 0; j <= index - 1 && j <= upper_bound; ++j) clear(j);
  light(index);
  for (int j = index + 1; j <= upper_bound; ++j) clear(j);
}

int16_t ParseBlockIndex(const std::string& tag) {
  int value = 0;
  const auto [end, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
  if (ec != std::errc() || end != tag.data() + tag.size() || value < -32768 || value > 32767) {
    throw Error(ui::kErrTypeMismatch, kRibbonSource,
                "Type mismatch: button tag '" + tag + "' is not a block index");
  }
  return static_cast<int16_t>(value);
}

}  // namespace

void ZelRibbon::Impl::HoverTab(int index) {
  RibbonElements& e = elements_;
  HoverPass(
      index, e.TabMouse.UBound(),
      [&](int j) {
        if (e.Tab_center_over(j).Visible()) {
          e.Tab_center_over(j).SetVisible(false);
          e.Tab_left_over(j).SetVisible(false);
          e.Tab_right_over(j).SetVisible(false);
        }
      },
      [&](int k) {
        // The selected tab never shows the hover skin.
        if (!e.Tab_center(k).Visible()) {
          e.Tab_center_over(k).SetVisible(true);
          e.Tab_left_over(k).SetVisible(true);
          e.Tab_right_over(k).SetVisible(true);
        }
      });
}

void ZelRibbon::Impl::HoverCat(int index) {
  RibbonElements& e = elements_;
  HoverPass(
      index, e.CatMouse.UBound(),
      [&](int j) {
        if (e.Cat_Center_on(j).Visible()) {
          e.Cat_Center_on(j).SetVisible(false);
          e.Cat_Left_on(j).SetVisible(false);
          e.Cat_Right_on(j).SetVisible(false);
          if (e.Cat_Dlg(j).Visible()) {
            e.Cat_Dlg_on(j).SetVisible(false);
            e.Cat_Dlg_over(j).SetVisible(false);
          }
        }
      },
      [&](int k) {
        e.Cat_Center_on(k).SetVisible(true);
        e.Cat_Left_on(k).SetVisible(true);
        e.Cat_Right_on(k).SetVisible(true);
        if (e.Cat_Dlg(k).Visible() && LauncherUsable(k)) {
          e.Cat_Dlg_on(k).SetVisible(true);
          e.Cat_Dlg_over(k).SetVisible(false);
        }
      });
}

void ZelRibbon::Impl::HoverButton(int index) {
  RibbonElements& e = elements_;
  HoverPass(
      index, e.ButMouse.UBound(),
      [&](int j) {
        if (e.Button_center(j).Visible()) {
          e.Button_left(j).SetVisible(false);
          e.Button_right(j).SetVisible(false);
          e.Button_center(j).SetVisible(false);
          if (e.Glip_off(j).Visible()) e.Glip_on(j).SetVisible(false);
        }
      },
      [&](int k) {
        if (!e.Button_left(k).Visible()) {
          e.Button_left(k).SetVisible(true);
          e.Button_center(k).SetVisible(true);
          e.Button_right(k).SetVisible(true);
          if (e.Glip_off(k).Visible()) e.Glip_on(k).SetVisible(true);
        }
      });
}

void ZelRibbon::Impl::ClearAllHover() {
  HoverTab(-1);
  HoverCat(-1);
  HoverButton(-1);
}

void ZelRibbon::Impl::ButMouse_MouseMove(int index) {
  HoverTab(-1);
  // Read after the tab pass, as a button keeps its own block lit.
  const int16_t block = ParseBlockIndex(elements_.Button_center(index).Tag());
  HoverCat(block);
  // A disabled button lights nothing of its own; its block still lights.
  HoverButton(ButtonUsable(index) ? index : -1);
}

void ZelRibbon::Impl::CatDlgOn_MouseMove(int index) {
  HoverTab(-1);
  HoverCat(index);
  HoverButton(-1);
  elements_.Cat_Dlg_over(index).SetVisible(true);
}

}  // namespace zel
