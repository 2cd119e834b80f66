// Writes a framebuffer as an 8-bit RGBA PNG through libpng.
#pragma once

#include <string>

#include "ui/pixels/framebuffer.h"

namespace zel::ui {

// Raises kErrFileIo when the file cannot be created or written, or the frame is empty (a PNG
// has at least one pixel). A half-written file is removed.
void WritePng(const Framebuffer& frame, const std::string& path);

}  // namespace zel::ui
