/*
 * Makes pointer events aimed at the middle of an element and either queues them on the surface or
 * dispatches them at once. The middle is taken from the geometry alone, so the element need not be
 * visible or topmost there.
 */
#include "tests/ribbon/support/layout_pointer.h"

#include <cmath>

#include "tests/ribbon/support/ribbon_fixture.h"

namespace zel::test_support {

ui::InputEvent EventAtCentre(const ZelRibbon& r, const std::string& family, int index,
                             ui::InputType type) {
  const ui::Element& e = El(r, family, index);
  ui::InputEvent ev;
  ev.type = type;
  ev.x = static_cast<int>(std::floor((e.Left() + e.Width() / 2) / ui::kTwipsPerPixel));
  ev.y = static_cast<int>(std::floor((e.Top() + e.Height() / 2) / ui::kTwipsPerPixel));
  if (type == ui::InputType::kDown || type == ui::InputType::kUp) {
    ev.button = ui::MouseButton::kLeft;
  }
  return ev;
}

// All three positions are fixed now, so a layout change before the queue runs does not shift them.
void QueueClick(ZelRibbon& r, const std::string& family, int index) {
  for (ui::InputType type : {ui::InputType::kMove, ui::InputType::kDown, ui::InputType::kUp}) {
    ControlOf(r).GetSurface().PostInput(EventAtCentre(r, family, index, type));
  }
}

// The position is read afresh before each event, so if the press moves the element, the release
// follows it.
void ClickNow(ZelRibbon& r, const std::string& family, int index) {
  for (ui::InputType type : {ui::InputType::kMove, ui::InputType::kDown, ui::InputType::kUp}) {
    ControlOf(r).GetSurface().Dispatch(EventAtCentre(r, family, index, type));
  }
}

}  // namespace zel::test_support
