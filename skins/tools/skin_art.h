// The 41 pictures of a skin set, by ID. How the control shows each one decides its drawing:
// pieces meet the body of the background at fixed rows, so their corners show its colours.
#pragma once

#include "skins/tools/canvas.h"
#include "skins/tools/theme.h"

namespace zel::art {

inline constexpr int kFirstSkinId = 101;
inline constexpr int kLastSkinId = 141;

// Where the pieces sit, in pixels of the control (the body picture starts 26 rows above it).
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
Canvas DrawSkinPicture(const Theme& theme, int id);
bool HasTransparency(int id);

// The body's colour at a body row, which is what every piece's corners show.
Rgba BodyRow(const Theme& theme, int row);

// Per group; DrawSkinPicture dispatches to these.
Canvas DrawBodyPiece(const Theme& theme, int id);      // 101..103
Canvas DrawBackground(const Theme& theme);             // 141
Canvas DrawSparePiece(const Theme& theme, int id);     // 104..117
Canvas DrawCategoryPiece(const Theme& theme, int id);  // 118..126
Canvas DrawTabPiece(const Theme& theme, int id);       // 127..132
Canvas DrawButtonPiece(const Theme& theme, int id);    // 133..140

}  // namespace zel::art
