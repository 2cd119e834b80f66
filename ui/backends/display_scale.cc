/*
 * Reads a scale from text, the environment or X resources; 0 means no usable value, and positive
 * ones are clamped to kMinScale and kMaxScale.
 */
#include "ui/backends/display_scale.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "ui/platform/process.h"
#include "ui/render/renderer.h"

namespace zel::ui {

double ScaleFromText(const char* text) {
  if (!text || !*text) return 0;
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  // Trailing characters reject the whole text, so "1.5x" gives 0, and the negated comparison also
  // catches NaN.
  if (end == text || *end != '\0' || !(scale > 0)) return 0;
  return std::clamp(scale, kMinScale, kMaxScale);
}

double ScaleFromXResources(const char* resources) {
  if (!resources) return 0;
  const char* at = std::strstr(resources, "Xft.dpi:");
  if (!at) return 0;
  char* end = nullptr;
  const double dpi = std::strtod(at + std::strlen("Xft.dpi:"), &end);
  if (!(dpi > 0)) return 0;
  // 96 dpi is scale 1, so 144 gives 1.5.
  return std::clamp(dpi / 96.0, kMinScale, kMaxScale);
}

double StatedScale() {
  const std::optional<std::string> stated = platform::EnvironmentValue("ZEL_SCALE");
  return ScaleFromText(stated ? stated->c_str() : nullptr);
}

}  // namespace zel::ui
