// What a picture file may ask for. Picture files come from wherever a host found them, so a
// hostile one must fail with kErrInvalidPicture before it costs memory or time.
#pragma once

#include <cstdint>
#include <string_view>

namespace zel::ui {

inline constexpr int64_t kMaxPictureFileBytes = int64_t{16} << 20;
inline constexpr int kMaxPictureSide = 8192;
inline constexpr int64_t kMaxDecodedPictureBytes = int64_t{256} << 20;
// How long an SVG may take to become pixels.
inline constexpr int kSvgTimeLimitMs = 2000;

// Raises kErrInvalidPicture, naming `what`, for a size past the limits or not positive, or
// one that does not fit the room of the load in progress on this thread (see
// CheckPictureRoom). Every decoder calls it before it allocates the pixels.
void CheckPictureSize(int64_t width, int64_t height, std::string_view what);

// Raises kErrInvalidPicture, naming `what`, when a picture of width x height pixels would not
// fit the PictureRoom a LoadPicture or DecodePicture on this thread is held to; nothing
// outside such a load.
void CheckPictureRoom(int64_t width, int64_t height, std::string_view what);

}  // namespace zel::ui
