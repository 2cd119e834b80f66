// The operating system's own error codes, and their text, as the layers above report them.
#pragma once

#include <cstdint>
#include <string>

namespace zel::platform {

// A failed system call: its code and the system's reason for it.
struct SystemError {
  int32_t code = 0;
  std::string text;
};

// The code the last failed system call of this thread left, read right after it failed.
int32_t LastSystemError();

// The C library's message for a system error code as it stands (no line break added), or ""
// for a code the library has no message for.
std::string SystemErrorText(int32_t code);

// Whether `code` says a call was interrupted before it did anything and may simply be made
// again.
bool Interrupted(int32_t code);

}  // namespace zel::platform
