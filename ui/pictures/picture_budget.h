// The room a holder's pictures have, as the public header gives it, and what the library
// measures it with and holds the decoders to it by.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "zelribbon/picture_budget.h"

namespace zel::ui {

// The bytes a picture's pixels take, 4 a pixel, its denser drawings included.
int64_t DecodedBytes(const Picture& picture);
// The same for several, each picture counted once however often it is named; null ones
// count nothing.
int64_t DecodedBytes(std::span<const PicturePtr> pictures);

// Raises kErrInvalidPicture naming `what` when `bytes` more would take the holder past its
// budget ("... would take the ribbon's pictures past their budget of 256 MiB").
void CheckRoom(const PictureRoom& room, int64_t bytes, std::string_view what);

// While it lives, CheckPictureRoom on this thread holds every picture to `room`. Loads do
// not nest; an inner one holds to its own room until it ends.
class ScopedPictureRoom {
 public:
  explicit ScopedPictureRoom(const PictureRoom& room);
  ScopedPictureRoom(const ScopedPictureRoom&) = delete;
  ScopedPictureRoom& operator=(const ScopedPictureRoom&) = delete;
  ~ScopedPictureRoom();

 private:
  const PictureRoom* outer_;
};

}  // namespace zel::ui
