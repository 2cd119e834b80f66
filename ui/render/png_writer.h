// Writes a framebuffer as an 8-bit RGBA PNG through libpng, byte for byte the same on every
// run (no time or text chunks).
#pragma once

#include <string>

#include "ui/render/framebuffer.h"

namespace zel::ui {

// How the pixels are packed; they read back the same either way.
enum class PngPacking {
  // One fixed row filter at zlib's level 3: a frame written while a program runs.
  kQuick,
  // libpng's adaptive row filters at zlib's default level, marked as sRGB: a picture kept in
  // the source tree, where its size counts and the time to write it does not.
  kCompact,
};

// Every channel of every pixel is written as it is, alpha included. Written whole or not at
// all, as WriteWholeFile does: a failure leaves an existing file as it was and never removes
// the path. Raises kErrFileIo naming the path and the reason, also for an empty frame (a PNG
// has at least one pixel).
void WritePng(const Framebuffer& frame, const std::string& path,
              PngPacking packing = PngPacking::kQuick);

}  // namespace zel::ui
