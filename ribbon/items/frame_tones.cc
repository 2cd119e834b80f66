/*
 * Recolours a button's frames for its state and, on a split button, finds the line where the two
 * parts meet and lights one of them.
 */
#include "ribbon/items/frame_tones.h"

#include <algorithm>

#include "ui/render/picture_look.h"

namespace zel {

void ToneFrame(const FamilyGroup& frame, int k, const ui::Tone& tone, ui::PictureLook look) {
  frame.Each(k, [&](ui::Element& piece) {
    auto& image = static_cast<ui::ImageElement&>(piece);
    image.SetTone(tone);
    image.SetLook(look);
  });
}

ui::Tone RestingTone(const skins::StateTones& tones, bool lit) {
  const ui::Tone& shown = lit ? tones.checked_hover : tones.checked;
  return {ui::BeforeDeepening(shown.light), ui::BeforeDeepening(shown.dark)};
}

float SplitLine(const RibbonElements& e, int k) {
  const ui::LabelElement& caption = e.Button_Caption(k);
  const ui::LabelElement& hit = e.ButMouse(k);
  // A caption at 600, 200 high, on a button from 0 to 900 ends at 800, past 900 - 200, so the line
  // is 700.
  return std::min(caption.Top() + caption.Height(), hit.Top() + hit.Height() - caption.Height());
}

void LightPart(const ButtonGroups& groups, int k, ui::LitPart part, float line) {
  for (const FamilyGroup* frame : {&groups.hover_frame, &groups.pressed_frame}) {
    frame->Each(k, [&](ui::Element& piece) {
      // The line is given from the control's top, each piece wants it from its own.
      static_cast<ui::ImageElement&>(piece).SetLitPart(part, line - piece.Top());
    });
  }
}

}  // namespace zel
