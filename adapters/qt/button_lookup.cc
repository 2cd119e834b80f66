/*
 * Finds a button by ID, either in the ribbon's tables or among the ButMouse elements, whose Tag is
 * compared with the ID. The rectangle comes from the element, turned from twips into whole pixels.
 * A table entry must not be used as an element index, or the reverse.
 */
#include "adapters/qt/button_lookup.h"

#include <cmath>

namespace zel::qt {
namespace {

constexpr float kTwipsPerPixel = 15;

}  // namespace

std::optional<int> ButtonEntry(const ZelRibbon& ribbon, const std::string& id) {
  const RibbonTables& t = ribbon.Tables();
  for (int i = 0; i < t.ButCount; ++i) {
    if (t.ButID[i] == id) return i;
  }
  return std::nullopt;
}

std::optional<int> ShownButtonIndex(const ZelRibbon& ribbon, const std::string& id) {
  const FamilyView& hits = ribbon.Elements().ButMouse;
  for (int k : hits.LoadedIndexes()) {
    // Index 0 and hidden elements are passed over, so k is above 0 for a shown button.
    if (k != 0 && hits(k).Visible() && hits(k).Tag() == id) return k;
  }
  return std::nullopt;
}

std::optional<PixelRect> ShownButtonRect(const ZelRibbon& ribbon, const std::string& id) {
  const std::optional<int> k = ShownButtonIndex(ribbon, id);
  if (!k) return std::nullopt;
  const ElementView hit = ribbon.Elements().ButMouse(*k);
  // Edges round outwards: Left 20 and Width 45 run from 1.33 to 4.33, giving x 1 and width 4.
  const int x0 = static_cast<int>(std::floor(hit.Left() / kTwipsPerPixel));
  const int y0 = static_cast<int>(std::floor(hit.Top() / kTwipsPerPixel));
  const int x1 = static_cast<int>(std::ceil((hit.Left() + hit.Width()) / kTwipsPerPixel));
  const int y1 = static_cast<int>(std::ceil((hit.Top() + hit.Height()) / kTwipsPerPixel));
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace zel::qt
