// Hover highlighting: every move makes one pass over all tabs, categories and buttons, and
// changes only the pieces whose lit state changes. Which pieces are lit, which tab is selected
// and which block a button belongs to come from the ribbon's own records.
#include "ribbon/build/attempt.h"
#include "ribbon/items/frame_tones.h"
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

template <size_t N>
bool Lit(const std::array<bool, N>& lit, int k) {
  return k >= 0 && k < static_cast<int>(N) && lit[k];
}

template <size_t N>
void Light(std::array<bool, N>& lit, int k, bool on) {
  if (k >= 0 && k < static_cast<int>(N)) lit[k] = on;
}

}  // namespace

void ZelRibbon::Impl::HoverTab(int index) {
  const SwallowedInto swallowed(GetSurface().Errors());
  const FamilyGroup& look = groups_.tab.hover_look;
  HoverPass(
      index, elements_.TabMouse.UBound(),
      [&](int j) {
        if (!Lit(items_.tab_lit, j)) return;
        look.SetVisible(j, false);
        Light(items_.tab_lit, j, false);
      },
      [&](int k) {
        // The selected tab never shows the hover skin.
        if (items_.shown_tab == k) return;
        look.SetVisible(k, true);
        Light(items_.tab_lit, k, true);
      });
}

void ZelRibbon::Impl::HoverCat(int index) {
  const SwallowedInto swallowed(GetSurface().Errors());
  HoverCollapsed(-1);
  RibbonElements& e = elements_;
  const CategoryGroups& g = groups_.category;
  HoverPass(
      index, e.CatMouse.UBound(),
      [&](int j) {
        if (!Lit(items_.block_lit, j)) return;
        g.lit_frame.SetVisible(j, false);
        Light(items_.block_lit, j, false);
        if (LauncherShown(j)) g.launcher_lit.SetVisible(j, false);
      },
      [&](int k) {
        g.lit_frame.SetVisible(k, true);
        Light(items_.block_lit, k, true);
        if (LauncherShown(k) && LauncherUsable(k)) {
          e.Cat_Dlg_on(k).SetVisible(true);
          e.Cat_Dlg_over(k).SetVisible(false);
        }
      });
}

void ZelRibbon::Impl::HoverButton(int index) {
  const SwallowedInto swallowed(GetSurface().Errors());
  RibbonElements& e = elements_;
  const FamilyGroup& frame = groups_.button.hover_frame;
  // A checked frame deepens under the pointer; only hover lights a usable button.
  auto ToneChecked = [&](int k, bool lit) {
    const int entry = ButtonEntry(k);
    if (entry == ItemMap::kNone || !tables_.ButChecked[entry] || !ButtonUsable(k)) return;
    ToneFrame(groups_.button.pressed_frame, k,
              RestingTone(skins::StateTonesOf(Theme_, color_scheme_), lit),
              ui::PictureLook::kDeepened);
  };
  HoverPass(
      index, e.ButMouse.UBound(),
      [&](int j) {
        if (!Lit(items_.button_lit, j)) return;
        frame.SetVisible(j, false);
        Light(items_.button_lit, j, false);
        if (MarkShown(j)) e.Glip_on(j).SetVisible(false);
        ToneChecked(j, false);
      },
      [&](int k) {
        if (Lit(items_.button_lit, k)) return;
        frame.SetVisible(k, true);
        Light(items_.button_lit, k, true);
        if (MarkShown(k)) e.Glip_on(k).SetVisible(true);
        ToneChecked(k, true);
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
