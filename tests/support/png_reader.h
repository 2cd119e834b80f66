// Reads PNG files back into framebuffers, for comparing pictures in tests.
#pragma once

#include <string>

#include "ui/render/framebuffer.h"

namespace zel::test_support {

// Any PNG libpng reads, converted to 8-bit RGBA. Throws std::runtime_error when the file is
// missing or cannot be decoded.
ui::Framebuffer ReadPng(const std::string& path);

}  // namespace zel::test_support
