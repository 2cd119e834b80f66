// Canvases written as PNG files with their alpha channel, through the toolkit's writer and
// packed small, as art kept in the source tree is.
#pragma once

#include <filesystem>

#include "tools/skin_art/canvas.h"

namespace zel::art {

// A fully clear pixel is written as zero in every channel: its colour shows nowhere, and
// leaving it out keeps the files the same whatever was drawn under it. Each pixel becomes
// `zoom` x `zoom` pixels. Raises zel::Error naming the path when the file cannot be written.
void WriteCanvasPng(const Canvas& canvas, const std::filesystem::path& path, int zoom = 1);

}  // namespace zel::art
