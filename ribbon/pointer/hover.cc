// Hover highlighting. The lit state is nothing but the Visible flags of the hover pieces:
// every move makes one pass over all tabs, categories and buttons. What the ribbon built
// (the selected tab, each button's block) comes from its own records.
#include "ribbon/build/attempt.h"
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

}  // namespace

void ZelRibbon::Impl::HoverTab(int index) {
  const SwallowedInto swallowed(GetSurface().Errors());
  RibbonElements& e = elements_;
  const FamilyGroup& look = groups_.tab.hover_look;
  HoverPass(
      index, e.TabMouse.UBound(),
      [&](int j) {
        if (e.Tab_center_over(j).Visible()) look.SetVisible(j, false);
      },
      [&](int k) {
        // The selected tab never shows the hover skin.
        if (items_.shown_tab != k) look.SetVisible(k, true);
      });
}

void ZelRibbon::Impl::HoverCat(int index) {
  const SwallowedInto swallowed(GetSurface().Errors());
  RibbonElements& e = elements_;
  const CategoryGroups& g = groups_.category;
  HoverPass(
      index, e.CatMouse.UBound(),
      [&](int j) {
        if (e.Cat_Center_on(j).Visible()) {
          g.lit_frame.SetVisible(j, false);
          if (e.Cat_Dlg(j).Visible()) g.launcher_lit.SetVisible(j, false);
        }
      },
      [&](int k) {
        g.lit_frame.SetVisible(k, true);
        if (e.Cat_Dlg(k).Visible() && LauncherUsable(k)) {
          e.Cat_Dlg_on(k).SetVisible(true);
          e.Cat_Dlg_over(k).SetVisible(false);
        }
      });
}

void ZelRibbon::Impl::HoverButton(int index) {
  const SwallowedInto swallowed(GetSurface().Errors());
  RibbonElements& e = elements_;
  const FamilyGroup& frame = groups_.button.hover_frame;
  HoverPass(
      index, e.ButMouse.UBound(),
      [&](int j) {
        if (e.Button_center(j).Visible()) {
          frame.SetVisible(j, false);
          if (e.Glip_off(j).Visible()) e.Glip_on(j).SetVisible(false);
        }
      },
      [&](int k) {
        if (!e.Button_left(k).Visible()) {
          frame.SetVisible(k, true);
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
  // A button keeps its own block lit.
  const int block = ButtonBlock(index);
  if (block == ItemMap::kNone) {
    throw Error(ui::kErrTypeMismatch, kRibbonSource,
                "Type mismatch: button " + std::to_string(index) + " was built in no block");
  }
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
