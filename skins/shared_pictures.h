// The skins' decoded pictures, shared by every ribbon of the process. Each ribbon still reads
// its skins back through a temporary file of its own; what it read is looked up here by
// content, so that ten ribbons hold one copy of each picture rather than ten. A picture lives
// as long as some ribbon holds it: the table keeps weak references only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "ui/pictures/picture.h"

namespace zel::skins {

// The picture `bytes` decode to at `density`: one decoded before from the same bytes and still
// held by someone, else `decode()`'s, which is kept for the next caller. Safe from any thread;
// `decode` runs outside the table's lock and its errors go to the caller as they are.
ui::PicturePtr SharedDecode(std::span<const uint8_t> bytes, double density,
                            const std::function<ui::PicturePtr()>& decode);

// ui::CombineDensities({{1, one}, {density, dense}}), shared the same way: two ribbons that
// were given the same two drawings get the same combined picture.
ui::PicturePtr SharedCombination(const ui::PicturePtr& one, double density,
                                 const ui::PicturePtr& dense);

}  // namespace zel::skins
