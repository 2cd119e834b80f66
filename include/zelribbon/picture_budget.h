// What the decoded pixels of a holder's pictures (a ribbon's skins, icons and image list) may
// take together. Each picture is capped on its own (8192 pixels a side, 256 MiB); the budget
// bounds their sum, so that ten small files of huge pictures cannot take gigabytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "zelribbon/export.h"
#include "zelribbon/picture.h"

namespace zel::ui {

inline constexpr int64_t kDefaultPictureBudget = int64_t{256} << 20;

// How much a holder may still take: its budget and what its pictures take now.
struct PictureRoom {
  int64_t budget = kDefaultPictureBudget;
  int64_t used = 0;
  // Whose pictures, for the message: "the ribbon's pictures".
  std::string holder = "the pictures";
};

// LoadPicture and DecodePicture held to `room`: a picture whose file states a size (PNG,
// GIF) that would not fit is refused before its pixels are allocated, and any other (an SVG
// once its size is known, before it is drawn) as soon as its size is known. The picture is
// not counted anywhere: the caller keeps it, and what holds it counts it from then on.
ZEL_API PicturePtr LoadPicture(const std::string& path, double density, const PictureRoom& room);
ZEL_API PicturePtr DecodePicture(std::span<const uint8_t> bytes, double density,
                                 const PictureRoom& room);

}  // namespace zel::ui

namespace zel {
using ui::PictureRoom;
}  // namespace zel
