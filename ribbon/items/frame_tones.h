// The looks of a button's frames that go with its states: the tone of the pressed frame
// (pressed, checked, checked and hovered, checked and pressed) and, on a split button, the
// part of both frames that is lit.
#pragma once

#include "ribbon/elements.h"
#include "ribbon/family_groups.h"
#include "skins/state_tones.h"
#include "ui/core/image_element.h"

namespace zel {

// A checked button's frame at rest keeps its deepened look; its tone is chosen so that the
// look shows the checked colours, deeper while the pointer is over it.
ui::Tone RestingTone(const skins::StateTones& tones, bool lit);

// Member k of each family in `frame` in `tone` and `look`.
void ToneFrame(const FamilyGroup& frame, int k, const ui::Tone& tone, ui::PictureLook look);

// Where a split button's lower part begins, in twips from the control's top. The mark sits
// centred in a band one caption-height tall right under the caption, so the part starts at the
// caption's bottom edge; when a tall icon pushes that band out of the button, the part is the
// button's last caption-height instead, so it can always be reached.
float SplitLine(const RibbonElements& e, int k);

// Member k of both frames lit in `part` only, the parts meeting at `line` (control twips).
void LightPart(const ButtonGroups& groups, int k, ui::LitPart part, float line);

}  // namespace zel
