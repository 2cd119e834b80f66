// The ribbon's tables (public, for reading) and the text rule applied when they are filled.
#pragma once

#include <string>
#include <string_view>

#include "zelribbon/ribbon_tables.h"

namespace zel {

// Every CR LF pair becomes one blank; lone CRs and LFs stay.
std::string CleanLineBreaks(std::string_view text);

}  // namespace zel
