// What each fuzz target does with one input. The libFuzzer entry points and the regression
// tests both call these, so a crash input kept as a test runs exactly the path that failed.
// Every function swallows the errors the control is allowed to raise for bad input and lets
// everything else escape: a crash, a sanitizer report or an InvariantBroken is a finding.
#pragma once

#include <cstdint>
#include <span>

namespace zel::fuzz {

// The skin picture loader on arbitrary bytes, through its temporary file.
void RunPictureCase(std::span<const uint8_t> data);
// The bytes as a PNG file, and as an SVG file, decoded and drawn for a 1.5x screen.
void RunPngCase(std::span<const uint8_t> data);
void RunSvgCase(std::span<const uint8_t> data);
// The bytes as a decoder helper's reply (to a size the first bytes choose) or request.
void RunDecoderProtocolCase(std::span<const uint8_t> data);
// The bytes as a saved property set restored into a ribbon, and as a form design file.
void RunPropertiesCase(std::span<const uint8_t> data);
// The bytes as a ribbon-view file, applied to a themed ribbon and refreshed.
void RunRibbonFileCase(std::span<const uint8_t> data);
// The bytes as a program of host calls and pointer input against one ribbon.
void RunRibbonCase(std::span<const uint8_t> data);
// The bytes as pieces of one caption (bad bytes, mark rows, code point floods, line breaks),
// shaped, measured and drawn.
void RunTextCase(std::span<const uint8_t> data);

}  // namespace zel::fuzz
