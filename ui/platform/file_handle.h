// An open file of the operating system, as the layers above hold it without knowing what the
// system calls it.
#pragma once

#include <cstdint>

namespace zel::platform {

// A descriptor on POSIX, a handle elsewhere; wide enough for either. The default one is no
// file at all.
struct FileHandle {
  intptr_t value = -1;

  bool IsOpen() const { return value >= 0; }
  friend bool operator==(FileHandle, FileHandle) = default;
};

}  // namespace zel::platform
