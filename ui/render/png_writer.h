// Writes a framebuffer as an 8-bit RGBA PNG through libpng.
#pragma once

#include <string>

#include "ui/render/framebuffer.h"

namespace zel::ui {

// Written whole or not at all, as WriteWholeFile does: a failure leaves an existing file as
// it was and never removes the path. Raises kErrFileIo naming the path and the reason, also
// for an empty frame (a PNG has at least one pixel).
void WritePng(const Framebuffer& frame, const std::string& path);

}  // namespace zel::ui
