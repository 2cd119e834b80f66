#include "ui/render/system_colors.h"

#include <array>

namespace zel::ui {
namespace {

// The classic desktop palette, so a control designed against the system colours looks as its
// designer saw it. Index = low byte of the system colour value.
//
//   0x05 window background   white
//   0x08 window text         black
//   0x0F button face         light grey
//   0x12 button text         black
//   0x17 tooltip text        black
//   0x18 tooltip background  pale yellow
//
// Every other system colour falls back to the button face, the neutral colour a control
// shows where nothing else is painted.
constexpr Color kFallback = Rgb(240, 240, 240);

constexpr std::array<Color, 256> MakeTable() {
  std::array<Color, 256> table{};
  for (Color& c : table) c = kFallback;
  table[0x05] = Rgb(255, 255, 255);
  table[0x08] = Rgb(0, 0, 0);
  table[0x0F] = Rgb(240, 240, 240);
  table[0x12] = Rgb(0, 0, 0);
  table[0x17] = Rgb(0, 0, 0);
  table[0x18] = Rgb(255, 255, 225);
  return table;
}

constexpr std::array<Color, 256> kSystemColors = MakeTable();

}  // namespace

uint32_t ResolveColor(Color color) {
  // Only the low three bytes of an RGB value carry colour; the rest is not ours to show.
  const Color rgb = IsSystemColor(color) ? kSystemColors[color & 0xFF] : color & 0x00FFFFFFu;
  return 0xFF000000u | rgb;
}

}  // namespace zel::ui
