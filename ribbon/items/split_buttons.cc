// Split buttons: a button with the drop-down mark divided in two, its upper part (icon and
// caption) raising ButtonClick and its lower part (the mark's row) ButtonDropDown with the
// button's rectangle, so the host can open its menu right under it.
#include <algorithm>

#include "ribbon/build/attempt.h"
#include "ribbon/items/frame_tones.h"
#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/render/renderer.h"

namespace zel {

void ZelRibbon::Impl::SetButtonSplit(std::string_view id, bool split) {
  const std::vector<int> entries = ButtonEntries(id);
  for (int i : entries) {
    if (!tables_.ButMore[i]) {
      throw Error(ui::kErrInvalidArgument, kRibbonSource,
                  "Invalid procedure call: button '" + std::string(id) +
                      "' has no drop-down mark to split off");
    }
  }
  for (int i : entries) tables_.ButSplit[i] = split;
  RestyleButtons(entries);
}

bool ZelRibbon::Impl::ButtonSplit(std::string_view id) const {
  return tables_.ButSplit[ButtonEntries(id).front()];
}

bool ZelRibbon::Impl::ButtonIsSplit(int k) const {
  const int entry = ButtonEntry(k);
  return entry != ItemMap::kNone && tables_.ButSplit[entry] && tables_.ButMore[entry];
}

bool ZelRibbon::Impl::InDropDownPart(int k, float y) const {
  const SwallowedInto swallowed(GetSurface().Errors());
  return AttemptOr(false, [&] { return y >= SplitLine(elements_, k); });
}

// The hover and the pressed frame show the two parts.
void ZelRibbon::Impl::ApplySplitLook(int k) {
  const RibbonElements& e = elements_;
  const float divider = AttemptOr(
      0.0f, [&] { return ButtonIsSplit(k) ? SplitLine(e, k) - e.Button_center(k).Top() : 0.0f; });
  Attempt([&] { e.Button_center(k).SetDivider(divider); });
  Attempt([&] { e.Button_center_over(k).SetDivider(divider); });
  if (divider == 0) LightPart(groups_.button, k, ui::LitPart::kWhole, 0);
}

PixelRect ZelRibbon::Impl::ButtonRect(int k) const {
  const ui::PixelBox r = ui::ToPixelBox(elements_.ButMouse(k).DrawnBounds());
  return {r.x0, r.y0, r.Width(), r.Height()};
}

void ZelRibbon::Impl::RaiseDropDown(int k) {
  // Copies: the host's handler may rebuild the panel and unload these elements.
  const std::string id = ButtonID(k);
  const std::string caption = elements_.Button_Caption(k).Caption();
  const PixelRect rect = ButtonRect(k);
  if (owner_.ButtonDropDown) owner_.ButtonDropDown(id, caption, rect);
}

}  // namespace zel
