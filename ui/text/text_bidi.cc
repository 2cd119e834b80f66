#include "ui/text/text_bidi.h"

#include <fribidi.h>

#include <numeric>

namespace zel::ui {
namespace {

// Only right-to-left letters, Arabic digits and the controls that open right-to-left
// embeddings can change the order; most captions have none and skip the algorithm.
bool HasRightToLeft(std::u32string_view line) {
  for (char32_t cp : line) {
    const FriBidiCharType type = fribidi_get_bidi_type(cp);
    if (FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type)) return true;
  }
  return false;
}

}  // namespace

BidiLine AnalyzeBidi(std::u32string_view line) {
  BidiLine out;
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  if (length == 0 || !HasRightToLeft(line)) return out;
  const auto* text = reinterpret_cast<const FriBidiChar*>(line.data());
  std::vector<FriBidiCharType> types(line.size());
  fribidi_get_bidi_types(text, length, types.data());

  std::vector<FriBidiBracketType> brackets(line.size());
  fribidi_get_bracket_types(text, length, types.data(), brackets.data());
  std::vector<FriBidiLevel> levels(line.size());
  FriBidiParType direction = FRIBIDI_PAR_ON;  // taken from the first strong character
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                          levels.data()) == 0) {
    return out;  // out of memory inside FriBidi: show the line as stored
  }
  std::vector<FriBidiStrIndex> logical_at(line.size());  // visual position -> logical index
  std::iota(logical_at.begin(), logical_at.end(), 0);
  // No flags: marks stay after their bases in logical order, which HarfBuzz shapes.
  if (fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr,
                           logical_at.data()) == 0) {
    return out;
  }
  out.levels.assign(levels.begin(), levels.end());
  out.visual_position.resize(line.size());
  for (size_t v = 0; v < logical_at.size(); ++v) {
    out.visual_position[static_cast<size_t>(logical_at[v])] = static_cast<uint32_t>(v);
  }
  return out;
}

}  // namespace zel::ui
