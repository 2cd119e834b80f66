/*
 * Routes each picture ID to the function that draws its group; the ranges join without gaps from
 * 101 to 141, and any other ID throws before something is drawn.
 */
#include "tools/skin_art/skin_art.h"

#include <stdexcept>
#include <string>

namespace zel::art {

Canvas DrawSkinPicture(const Theme& theme, int id, const Grid& grid) {
  if (id >= 101 && id <= 103) return DrawBodyPiece(theme, id, grid);
  if (id >= 104 && id <= 117) return DrawSparePiece(theme, id, grid);
  if (id >= 118 && id <= 126) return DrawCategoryPiece(theme, id, grid);
  if (id >= 127 && id <= 132) return DrawTabPiece(theme, id, grid);
  if (id >= 133 && id <= 140) return DrawButtonPiece(theme, id, grid);
  if (id == 141) return DrawBackground(theme, grid);
  throw std::out_of_range("no skin picture " + std::to_string(id));
}

}  // namespace zel::art
