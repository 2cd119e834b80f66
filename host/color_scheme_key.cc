/*
 * Matches the whole text, case included, so "Dark" and an empty string both give nullopt.
 */
#include "host/color_scheme_key.h"

namespace zel::host {

std::optional<ColorScheme> ColorSchemeNamed(std::string_view name) {
  if (name == "light") return ColorScheme::kLight;
  if (name == "dark") return ColorScheme::kDark;
  return std::nullopt;
}

}  // namespace zel::host
