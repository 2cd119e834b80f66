// Where a label's caption puts ink: the union of its glyphs' pixels, placed as the element
// painter places them. What is drawn over a control (a KeyTip badge) keeps clear of it.
#pragma once

#include "ui/core/label_element.h"
#include "ui/render/framebuffer.h"

namespace zel::ui {

// Where a line starts inside a label `box_width` pixels wide.
int AlignOffset(Alignment alignment, int box_width, int line_width);
// The alignment a label's caption is drawn with: on a mirrored surface it keeps to the side of
// its label it was given, seen mirrored.
Alignment DrawnAlignment(const LabelElement& label);

// The pixels of `label`'s control that its caption inks at `scale`; empty for no caption or
// a font with no face.
PixelBox CaptionInk(const LabelElement& label, double scale);

}  // namespace zel::ui
