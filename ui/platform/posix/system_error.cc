#include "ui/platform/system_error.h"

#include <errno.h>
#include <string.h>

namespace zel::platform {

int32_t LastSystemError() { return errno; }

std::string SystemErrorText(int32_t code) {
  // glibc names every code it has a message for; asking by name rather than matching its
  // "Unknown error N" text keeps this right under a translated locale.
  if (strerrorname_np(code) == nullptr) return {};
  char buffer[256] = {};
  return strerror_r(code, buffer, sizeof buffer);
}

bool Interrupted(int32_t code) { return code == EINTR; }

}  // namespace zel::platform
