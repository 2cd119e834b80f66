// The pictures a theme was dressed with in each colour scheme, kept so that switching the
// scheme back and forth loads nothing after the first time each is asked for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "skins/theme.h"
#include "zelribbon/color_scheme.h"

namespace zel {

struct SchemeDressing {
  int16_t theme = 0;
  double scale = 1;  // the picture loader's, which decides the denser drawings
  skins::TemplatePictures pictures;
};

class SchemeDressings {
 public:
  void Keep(ColorScheme scheme, SchemeDressing dressing) { kept_[Slot(scheme)] = dressing; }
  // The dressing kept for `scheme` when it was for `theme` at `scale`.
  const SchemeDressing* Find(ColorScheme scheme, int16_t theme, double scale) const {
    const std::optional<SchemeDressing>& kept = kept_[Slot(scheme)];
    return kept && kept->theme == theme && kept->scale == scale ? &*kept : nullptr;
  }
  void Forget() { kept_ = {}; }

 private:
  static size_t Slot(ColorScheme scheme) { return scheme == ColorScheme::kDark ? 1 : 0; }
  std::array<std::optional<SchemeDressing>, 2> kept_;
};

}  // namespace zel
