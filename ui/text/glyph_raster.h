// Copies FreeType's rendered glyph bitmaps, in whatever form the face gives them, into the
// toolkit's own GlyphBitmap.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ui/text/font_face.h"

namespace zel::ui {

// An 8-bit coverage buffer, whatever the bitmap's row order and pixel mode (bitmap-only faces
// render one bit per pixel). Leaves the coverage zero for a mode it cannot read.
void CopyCoverage(const FT_Bitmap& bitmap, GlyphBitmap& out);

// A colour (BGRA) bitmap, scaled by `scale` (at most 1) with an area average, since colour
// faces come in one large fixed size. Sets the colour pixels, width and rows.
void CopyColor(const FT_Bitmap& bitmap, double scale, GlyphBitmap& out);

}  // namespace zel::ui
