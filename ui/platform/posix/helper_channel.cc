/*
 * Moves whole buffers over the socket on standard input, looping because one call may transfer
 * only part of them.
 */
#include "ui/platform/helper_channel.h"

#include <errno.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zel::platform {

bool ReadFromHost(std::span<uint8_t> data) {
  while (!data.empty()) {
    const ssize_t n = ::read(STDIN_FILENO, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    // Zero means the host closed its end; `data` may be partly filled by then.
    if (n <= 0) return false;
    data = data.subspan(static_cast<size_t>(n));
  }
  return true;
}

void WriteToHost(std::span<const uint8_t> data) {
  while (!data.empty()) {
    // Plain write has no flag to hold back SIGPIPE.
    const ssize_t n = ::send(STDIN_FILENO, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data = data.subspan(static_cast<size_t>(n));
  }
}

void EndHelper() { ::_exit(0); }

}  // namespace zel::platform
