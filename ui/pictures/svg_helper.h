// The host's side of the SVG decoder helper (tools/picture_decoder/): where it is, what it is
// started with, and what its end means for the picture. Private to the model.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pictures/decoder_protocol.h"

namespace zel::ui {

inline constexpr std::string_view kSvgHelperName = "zel-picture-decoder";

// Where the helper is looked for, in order, for code in a module in `module_dir`:
// <module_dir>/../libexec/zelribbon/; where the install's library folder lies deeper than one
// below the prefix (lib/<triplet>), the install's libexec/zelribbon/ seen from it; and, for a
// module inside the build tree alone, the build tree's libexec/zelribbon/.
std::vector<std::string> SvgHelperPlaces(const std::string& module_dir);

// The helper for the module this code is in, or kErrInvalidPicture naming `name` and the
// places looked in.
std::string FindSvgHelper(std::string_view name);
std::string FindSvgHelperFrom(const std::string& module_dir, std::string_view name);

// One run of `helper` on `bytes`, drawn `width` x `height` (0 x 0 for its own size): the
// drawing, or kErrInvalidPicture naming `name` with why it is not (the helper's refusal, its
// crash, a limit it hit, a reply the host cannot use).
DecoderReply RunSvgHelper(const std::string& helper, std::span<const uint8_t> bytes, int width,
                          int height, std::string_view name);

}  // namespace zel::ui
