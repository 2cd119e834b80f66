// An SVG drawn through librsvg into straight RGBA pixels, inside the decoder helper. The host
// has refused what reaches outside the drawing; the helper's confinement stops the rest.
#pragma once

#include "ui/pictures/decoder_protocol.h"

namespace zel::picture_decoder {

// Draws `request.bytes` at the size asked for, or at its own size at 96 DPI.
ui::DecoderReply DrawSvg(const ui::DecoderRequest& request);

// Parses and draws a drawing of one pixel, so that the libraries set themselves up (types,
// caches, threads) while the process may still open what they need.
void PrepareSvgLibraries();

}  // namespace zel::picture_decoder
