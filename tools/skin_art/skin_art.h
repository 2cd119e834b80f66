// The 41 pictures of a skin set, by ID, at any density. How the control shows each one decides
// its drawing: pieces meet the body of the background at fixed rows, so their corners show
// its colours.
#pragma once

#include "tools/skin_art/canvas.h"
#include "tools/skin_art/grid.h"
#include "tools/skin_art/theme.h"

namespace zel::art {

inline constexpr int kFirstSkinId = 101;
inline constexpr int kLastSkinId = 141;

// Where the pieces sit, in 1x pixels of the control (the body picture starts 26 rows above it).
inline constexpr int kBodyHeight = 142;
inline constexpr int kBodyOffset = 26;  // body row shown at control row 0
inline constexpr int kTabHeight = 24;   // tabs cover control rows 0..23
inline constexpr int kFrameTop = 24;    // category frames start at this control row
inline constexpr int kFrameHeight = 89;
inline constexpr int kBandRows = 19;   // caption band at the bottom of a frame, below the buttons
inline constexpr int kButtonTop = 28;  // control row of a button's frame
inline constexpr int kButtonHeight = 66;
inline constexpr int kRibbonHeight = 116;

// Throws std::out_of_range for an ID outside 101..141.
Canvas DrawSkinPicture(const Theme& theme, int id, const Grid& grid = Grid(1));

// The body's colour at a pixel row of the body picture drawn on `grid`, which is what every
// piece's corners show.
Rgba BodyRow(const Theme& theme, const Grid& grid, int pixel_row);
// What lies behind a piece whose top is at 1x control row `top`.
Rgba BehindRow(const Theme& theme, const Grid& grid, int top, int pixel_row);

// Per group; DrawSkinPicture dispatches to these.
Canvas DrawBodyPiece(const Theme& theme, int id, const Grid& grid);      // 101..103
Canvas DrawBackground(const Theme& theme, const Grid& grid);             // 141
Canvas DrawSparePiece(const Theme& theme, int id, const Grid& grid);     // 104..117
Canvas DrawCategoryPiece(const Theme& theme, int id, const Grid& grid);  // 118..126
Canvas DrawTabPiece(const Theme& theme, int id, const Grid& grid);       // 127..132
Canvas DrawButtonPiece(const Theme& theme, int id, const Grid& grid);    // 133..140

}  // namespace zel::art
