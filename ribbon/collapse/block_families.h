// The families a category block is made of, in two lists: those whose member k is block k,
// and those whose member k is button k of whichever block built it.
#pragma once

#include <vector>

#include "ribbon/elements.h"
#include "ui/core/element_family.h"

namespace zel {

std::vector<ui::FamilyBase*> CategoryFamilies(RibbonElements& e);
std::vector<ui::FamilyBase*> ButtonFamilies(RibbonElements& e);

}  // namespace zel
