// The skin pieces drawn on a transparent ground in every set: the drop-down glyphs and the
// edges of the button frames, which stand over whatever lies behind them. Every other piece is
// opaque. The generator writes its files so, and the tests of the committed art hold them to
// it; the control itself reads transparency from the files.
#pragma once

namespace zel::art {

constexpr bool HasTransparency(int id) {
  switch (id) {
    case 133:
    case 134:
    case 135:
    case 137:
    case 138:
    case 140:
      return true;
    default:
      return false;
  }
}

}  // namespace zel::art
