#include "ui/render/picture_look.h"

#include <algorithm>
#include <vector>

namespace zel::ui {
namespace {

constexpr int kDimmedOpacity = 140;  // of 255: the background shows through, as it should
constexpr int kDimmedLift = 64;      // of 255: how far the grey moves towards white
constexpr int kDeepen = 185;         // distance from white, in 1/100: 1.85 times

uint32_t Pack(int r, int g, int b, int a) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

uint32_t Dimmed(int r, int g, int b, int a) {
  // Rec. 601 weights: the grey keeps how light the colour looks.
  const int grey = (299 * r + 587 * g + 114 * b) / 1000;
  const int lifted = grey + (255 - grey) * kDimmedLift / 255;
  return Pack(lifted, lifted, lifted, a * kDimmedOpacity / 255);
}

int DeepenChannel(int c) { return std::max(0, 255 - (255 - c) * kDeepen / 100); }

}  // namespace

uint32_t PixelInLook(uint32_t rgba, PictureLook look) {
  const int r = rgba & 0xFF, g = (rgba >> 8) & 0xFF, b = (rgba >> 16) & 0xFF;
  const int a = static_cast<int>(rgba >> 24);
  if (a == 0) return rgba;
  switch (look) {
    case PictureLook::kDimmed:
      return Dimmed(r, g, b, a);
    case PictureLook::kDeepened:
      return Pack(DeepenChannel(r), DeepenChannel(g), DeepenChannel(b), a);
    case PictureLook::kNormal:
      break;
  }
  return rgba;
}

PicturePtr InLook(const Picture& picture, PictureLook look) {
  std::vector<uint32_t> pixels(picture.Pixels());
  for (uint32_t& p : pixels) p = PixelInLook(p, look);
  return std::make_shared<Picture>(picture.Width(), picture.Height(), std::move(pixels));
}

}  // namespace zel::ui
