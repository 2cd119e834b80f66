/*
 * Builds SVG documents as text and returns their raw bytes, afresh on each call. The small
 * drawings are layered: SquareWith wraps extra markup, ConvolutionThatAborts gives it a filter,
 * and the UTF-16 and nested variants re-encode that result, so a change to the inner drawing
 * reaches both. The two slow drawings stand alone.
 */
#include "tests/ui/support/svg_fixtures.h"

namespace zel::test_support {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Packs three bytes into 24 bits and emits them six at a time, highest first.
std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = uint32_t{bytes[i]} << 16;
    if (i + 1 < bytes.size()) n |= uint32_t{bytes[i + 1]} << 8;
    if (i + 2 < bytes.size()) n |= bytes[i + 2];
    for (size_t k = 0; k < 4; ++k) {
      // A group of r bytes gives r + 1 digits and then padding: with one byte left, k = 0 and 1
      // pass the test and k = 2 and 3 give '='.
      out += i + k <= bytes.size() ? kDigits[(n >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return out;
}

}  // namespace

std::vector<uint8_t> SquareWith(const std::string& extra) {
  return Bytes(
      "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'>"
      "<rect width='4' height='2' fill='#ff0000'/>" +
      extra + "</svg>");
}

std::vector<uint8_t> ConvolutionThatAborts() {
  std::string kernel;
  for (int i = 0; i < 400; ++i) kernel += "1 ";
  return SquareWith("<filter id='c'><feConvolveMatrix order='3' kernelMatrix='" + kernel +
                    "'/></filter><rect width='4' height='2' filter='url(#c)'/>");
}

std::vector<uint8_t> ConvolutionInUtf16() {
  std::vector<uint8_t> wide;
  // A zero after each byte makes valid UTF-16 only because the drawing is pure ASCII.
  for (uint8_t c : ConvolutionThatAborts()) wide.insert(wide.end(), {c, 0});
  return wide;
}

std::vector<uint8_t> ConvolutionNestedAsData() {
  return SquareWith("<image width='4' height='2' href='data:image/svg+xml;base64," +
                    Base64(ConvolutionThatAborts()) + "'/>");
}

std::vector<uint8_t> EndlessNoise() {
  return Bytes(
      "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
      "<filter id='f'><feTurbulence baseFrequency='0.05' numOctaves='1000000'/></filter>"
      "<rect width='64' height='64' filter='url(#f)'/></svg>");
}

std::vector<uint8_t> ManyHugeBlurs() {
  std::string text =
      "<svg xmlns='http://www.w3.org/2000/svg' width='2048' height='2048'>"
      "<filter id='b' x='0' y='0' width='1' height='1'>"
      "<feGaussianBlur stdDeviation='300'/></filter>";
  for (int i = 0; i < 200; ++i) {
    // Starting at 100 keeps the number at three digits, a valid short colour: #100 to #299 here.
    text += "<rect width='2048' height='2048' fill='#" + std::to_string(100 + i % 900) +
            "' filter='url(#b)'/>";
  }
  return Bytes(text + "</svg>");
}

}  // namespace zel::test_support
