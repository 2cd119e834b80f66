/*
 * Measures the memory decoded pictures take and refuses one that would pass its holder's budget.
 * ScopedPictureRoom puts a room in a thread-local pointer, where CheckPictureRoom finds it without
 * the decoders having to pass it along.
 */
#include "ui/pictures/picture_budget.h"

#include <string>
#include <unordered_set>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture_limits.h"

namespace zel::ui {
namespace {

// The room of the load in progress on this thread, if any.
thread_local const PictureRoom* current_room = nullptr;

std::string MiB(int64_t bytes) {
  const int64_t whole = bytes >> 20;
  // Shifting back shows whether anything was lost: 3145728 bytes print as "3 MiB", 3145729 as
  // bytes.
  if (whole << 20 == bytes) return std::to_string(whole) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

int64_t DecodedBytes(const Picture& picture) {
  int64_t bytes = static_cast<int64_t>(picture.Pixels().size()) * 4;
  for (const PictureVariant& v : picture.Variants()) bytes += DecodedBytes(*v.pixels);
  return bytes;
}

int64_t DecodedBytes(std::span<const PicturePtr> pictures) {
  std::unordered_set<const Picture*> counted;
  int64_t bytes = 0;
  for (const PicturePtr& p : pictures) {
    // A picture is known by its address, so equal pixels in two objects count twice.
    if (p && counted.insert(p.get()).second) bytes += DecodedBytes(*p);
  }
  return bytes;
}

void CheckRoom(const PictureRoom& room, int64_t bytes, std::string_view what) {
  // Filling the budget exactly is allowed. Subtracting avoids the overflow that adding a huge size
  // to the used bytes could cause.
  if (bytes <= room.budget - room.used) return;
  throw Error(kErrInvalidPicture, kToolkitSource,
              std::string(what) + ": " + MiB(bytes) + " of pixels would take " + room.holder +
                  " past their budget of " + MiB(room.budget));
}

void CheckPictureRoom(int64_t width, int64_t height, std::string_view what) {
  if (current_room == nullptr || width <= 0 || height <= 0) return;
  CheckRoom(*current_room, width * height * 4, what);
}

// Only the address is kept, so the room must outlive this object.
ScopedPictureRoom::ScopedPictureRoom(const PictureRoom& room) : outer_(current_room) {
  current_room = &room;
}

ScopedPictureRoom::~ScopedPictureRoom() { current_room = outer_; }

}  // namespace zel::ui
