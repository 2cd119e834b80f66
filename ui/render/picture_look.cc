#include "ui/render/picture_look.h"

#include <algorithm>
#include <vector>

#include "ui/render/system_colors.h"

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

Color BeforeDeepening(Color color) {
  Color out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int c = static_cast<int>((color >> shift) & 0xFF);
    // The lightest channel that deepens to c or darker, so the tone lands on it or just above.
    int before = 255 - ((255 - c) * 100) / kDeepen;
    while (before > 0 && DeepenChannel(before) > c) --before;
    while (before < 255 && DeepenChannel(before + 1) <= c) ++before;
    out |= static_cast<Color>(before) << shift;
  }
  return out;
}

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

uint32_t PixelInTone(uint32_t rgba, const Tone& tone) {
  const int a = static_cast<int>(rgba >> 24);
  if (a == 0) return rgba;
  const int grey = (static_cast<int>(rgba & 0xFF) + static_cast<int>((rgba >> 8) & 0xFF) +
                    static_cast<int>((rgba >> 16) & 0xFF)) /
                   3;
  const uint32_t light = ResolveColor(tone.light), dark = ResolveColor(tone.dark);
  int out[3];
  for (int i = 0; i < 3; ++i) {
    const int l = static_cast<int>((light >> (8 * i)) & 0xFF);
    const int d = static_cast<int>((dark >> (8 * i)) & 0xFF);
    out[i] = d + ((l - d) * grey + 127) / 255;
  }
  return Pack(out[0], out[1], out[2], a);
}

PicturePtr InLook(const Picture& picture, PictureLook look) {
  return InLook(picture, look, std::nullopt);
}

PicturePtr InLook(const Picture& picture, PictureLook look, const std::optional<Tone>& tone) {
  std::vector<uint32_t> pixels(picture.Pixels());
  // An opaque piece (a launcher on its band) keeps its background, the colour of its corner,
  // so that dimmed it shows no box of its own.
  const bool keep_back =
      look == PictureLook::kDimmed && !pixels.empty() && picture.IsOpaque() && !tone;
  const uint32_t back = keep_back ? pixels.front() : 0;
  for (uint32_t& p : pixels) {
    if (keep_back && p == back) continue;
    p = PixelInLook(tone ? PixelInTone(p, *tone) : p, look);
  }
  return std::make_shared<Picture>(picture.Width(), picture.Height(), std::move(pixels));
}

}  // namespace zel::ui
