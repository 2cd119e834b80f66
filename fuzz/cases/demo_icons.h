// The demo's eleven icons, decoded once per process and never freed (every control the fuzz
// cases create refers to them).
#pragma once

#include "ui/pictures/image_list.h"

namespace zel::fuzz {

const ui::ImageList& DemoIcons();

}  // namespace zel::fuzz
