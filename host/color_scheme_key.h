// The ribbon file's "colorScheme": "light" or "dark".
#pragma once

#include <optional>
#include <string_view>

#include "zelribbon/color_scheme.h"

namespace zel::host {

// The scheme a "colorScheme" value names; nothing for any other text.
std::optional<ColorScheme> ColorSchemeNamed(std::string_view name);

}  // namespace zel::host
