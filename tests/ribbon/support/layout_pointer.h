// Pointer input for layout tests, aimed in twips at an element's rectangle.
#pragma once

#include <string>

#include "ribbon/zel_ribbon.h"
#include "ui/core/input.h"

namespace zel::test_support {

// The pointer pixel whose centre lies in the middle of the element's rectangle.
ui::InputEvent EventAtCentre(const ZelRibbon& r, const std::string& family, int index,
                             ui::InputType type);

// Queues a move, a left press and a left release over the element (dispatched at the next
// DoEvents, so a build can meet them in its own event dispatch).
void QueueClick(ZelRibbon& r, const std::string& family, int index);

// Moves to, presses and releases over the element now.
void ClickNow(ZelRibbon& r, const std::string& family, int index);

}  // namespace zel::test_support
