// A decoded picture: immutable RGBA pixels whose alpha is the transparency mask, drawn at
// one or more densities.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zelribbon/export.h"

namespace zel::ui {

class Picture;
struct PictureInternals;
using PicturePtr = std::shared_ptr<const Picture>;

// A drawing without a fixed density (an SVG), made into pixels for the density asked for.
class ZEL_API VectorArt {
 public:
  virtual ~VectorArt() = default;
  // The drawing `width` x `height` pixels large; raises kErrInvalidPicture when it cannot.
  virtual PicturePtr Rasterize(int width, int height) const = 0;
};

// The same picture drawn at another density: 2 means twice the pixels along each side.
struct PictureVariant {
  double density = 1;
  PicturePtr pixels;
};

class ZEL_API Picture {
 public:
  // `rgba` holds width * height pixels, row by row; each is 0xAABBGGRR (red in the low byte),
  // alpha 0 for a transparent pixel and 255 for an opaque one, anything between blending.
  Picture(int width, int height, std::vector<uint32_t> rgba);
  // The same with denser drawings of it. The picture's size stays the one of `rgba`, its 1x
  // drawing, whatever the variants hold.
  Picture(int width, int height, std::vector<uint32_t> rgba, std::vector<PictureVariant> variants);
  // A vector drawing: `rgba` is its 1x rasterisation, and other densities come from `art`.
  Picture(int width, int height, std::vector<uint32_t> rgba, std::shared_ptr<const VectorArt> art);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint32_t>& Pixels() const { return rgba_; }
  const uint32_t* Row(int y) const {
    return rgba_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  }
  uint32_t At(int x, int y) const { return Row(y)[x]; }
  bool IsTransparent(int x, int y) const { return (At(x, y) >> 24) == 0; }
  bool HasTransparency() const { return has_transparency_; }
  // Whether some pixel is neither wholly transparent nor wholly opaque, so that drawing it
  // has to blend rather than copy.
  bool HasPartialAlpha() const { return has_partial_alpha_; }
  // Whether drawing it covers every pixel of its box with its own colour.
  bool IsOpaque() const { return !has_transparency_ && !has_partial_alpha_; }

  const std::vector<PictureVariant>& Variants() const { return variants_; }
  bool IsVector() const { return art_ != nullptr; }

  // The drawing that suits a surface at `scale` best: a vector picture rasterised for it
  // (once per size; when that fails, the 1x drawing, and it is not tried again); else the
  // variant of exactly that density; else the least dense one denser than it (which loses
  // nothing when scaled down); else the densest. `pixels` is this picture for its 1x drawing;
  // `keep` holds any other drawing alive for as long as it is used.
  struct Choice {
    const Picture* pixels;
    double density;
    PicturePtr keep;
  };
  Choice BestFor(double scale) const;

 private:
  friend const PictureInternals& InternalsOf(const Picture& picture);

  int width_;
  int height_;
  std::vector<uint32_t> rgba_;
  bool has_transparency_;
  bool has_partial_alpha_;
  std::vector<PictureVariant> variants_;  // by rising density, none of density 1
  std::shared_ptr<const VectorArt> art_;
  // What the renderer keeps of each row and the art's rasterisations, the toolkit's own.
  std::unique_ptr<PictureInternals> internals_;
};

// Reads a picture file: GIF87a/GIF89a (its first image), PNG or SVG, told apart by their
// first bytes. The file is read completely and closed before the call returns. `density`
// says how dense the file's pixels are (2 for a drawing made for twice the 1x size); the
// picture's size is its pixels divided by it, and the file's pixels are kept as a variant.
// Without a density, a name ending in "@<n>x" before the extension gives it, else 1. An SVG
// has no density of its own: its size is its stated size at 96 DPI. Raises
// kErrInvalidPicture for a missing, empty, oversized or undecodable file.
ZEL_API PicturePtr LoadPicture(const std::string& path);
ZEL_API PicturePtr LoadPicture(const std::string& path, double density);

// The decoders on bytes in memory, with the same limits.
ZEL_API PicturePtr DecodeGif(std::span<const uint8_t> bytes);
ZEL_API PicturePtr DecodePng(std::span<const uint8_t> bytes);
ZEL_API PicturePtr DecodeSvg(std::span<const uint8_t> bytes);
// Any of the three, told apart by the first bytes; `density` as for LoadPicture.
ZEL_API PicturePtr DecodePicture(std::span<const uint8_t> bytes, double density = 1);

// A picture of `variants` (at least one), whose 1x drawing is the variant of density 1 or,
// without one, the densest resampled to 1x.
ZEL_API PicturePtr CombineDensities(std::vector<PictureVariant> variants);

// The density a file name states ("icon@2x.png" 2, "icon@1.5x.png" 1.5), from 1 to 4; 0 for
// none, and for a stated density outside 1 to 4 (the file is then taken as drawn at 1x).
ZEL_API double DensityFromName(std::string_view path);

}  // namespace zel::ui

namespace zel {
using ui::CombineDensities;
using ui::DecodeGif;
using ui::DecodePicture;
using ui::DecodePng;
using ui::DecodeSvg;
using ui::LoadPicture;
using ui::Picture;
using ui::PicturePtr;
using ui::PictureVariant;
using ui::VectorArt;
}  // namespace zel
