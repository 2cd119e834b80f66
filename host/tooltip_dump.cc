/*
 * Describes the visible tooltip as JSON, converting its box from frame pixels to twips.
 */
#include "host/tooltip_dump.h"

#include "ui/data/geometry.h"
#include "ui/data/utf8.h"

namespace zel::host {

nlohmann::ordered_json DumpTooltip(const ui::Tooltip& tip, double scale) {
  if (!tip.Visible()) return nullptr;
  const ui::PixelBox box = tip.Rect();
  // Divides in floating point, so fractions survive: at 15 twips a pixel and scale 2, 1 pixel
  // gives 7.5.
  const auto twips = [&](int pixels) {
    return pixels * static_cast<double>(ui::kTwipsPerPixel) / scale;
  };
  nlohmann::ordered_json j;
  j["text"] = ui::SanitizeUtf8(tip.Text());
  if (!tip.Description().empty()) j["description"] = ui::SanitizeUtf8(tip.Description());
  j["rect"] = nlohmann::ordered_json::array(
      {twips(box.x0), twips(box.y0), twips(box.Width()), twips(box.Height())});
  return j;
}

}  // namespace zel::host
