// SVG drawings that once harmed the host that decoded them in process (librsvg aborts on one,
// the others hide it from the scan before the decoder) or that take minutes to draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel::test_support {

// A 4 x 2 red drawing with `extra` inside it.
std::vector<uint8_t> SquareWith(const std::string& extra);
// A kernel of 400 numbers for a 3 x 3 order: librsvg panics and its process aborts.
std::vector<uint8_t> ConvolutionThatAborts();
// The same drawing in UTF-16 (little-endian, no byte-order mark): every name the scan looks
// for is hidden between NUL bytes.
std::vector<uint8_t> ConvolutionInUtf16();
// The drawing nested in another as inline data, which the SVG library parses on its own.
std::vector<uint8_t> ConvolutionNestedAsData();

// Noise of a million octaves over 64 x 64 pixels: minutes of work for librsvg on one thread,
// in little memory, however fast the machine.
std::vector<uint8_t> EndlessNoise();
// Two hundred blurs of a 2048 x 2048 picture, work librsvg could spread over threads.
std::vector<uint8_t> ManyHugeBlurs();

}  // namespace zel::test_support
