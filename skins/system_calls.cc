/*
 * Forwards the file operations to their POSIX calls and supplies the message text and program name
 * used in errors. Results come back raw: short counts and -1 reach the caller, and an interrupted
 * call is not retried.
 */
#include "skins/system_calls.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace zel::skins {

std::optional<std::string> SystemCalls::TempDir() {
  const char* dir = std::getenv("TMPDIR");
  if (dir != nullptr && *dir != '\0') return std::string(dir);
  return std::string("/tmp");
}

int SystemCalls::OpenNameless(const std::string& dir) {
  return open(dir.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
}

// The name is written into the string's own buffer, so after success the argument holds the path
// created.
int SystemCalls::MakeTemp(std::string& path_template) { return mkstemp(path_template.data()); }

ssize_t SystemCalls::Write(int fd, const void* data, size_t size) { return write(fd, data, size); }

ssize_t SystemCalls::ReadAt(int fd, void* data, size_t size, off_t offset) {
  // Reads at an explicit offset, so data just written can be read back without seeking.
  return pread(fd, data, size, offset);
}

int SystemCalls::Close(int fd) { return close(fd); }

int SystemCalls::LockExclusive(int fd) { return flock(fd, LOCK_EX); }

int SystemCalls::Unlink(const std::string& path) { return unlink(path.c_str()); }

int32_t SystemCalls::LastError() { return errno; }

std::string ApiErrorText(int32_t code) {
  // glibc names every code it has a message for; asking by name rather than matching its
  // "Unknown error N" text keeps this right under a translated locale.
  if (strerrorname_np(code) == nullptr) return {};
  // This is the GNU form, which may return a static string and leave the buffer untouched, so the
  // returned pointer is what counts.
  char buffer[256] = {};
  return strerror_r(code, buffer, sizeof buffer);
}

std::string ExecutableName() {
  std::error_code error;
  std::string name = std::filesystem::read_symlink("/proc/self/exe", error).filename();
  if (error || name.empty()) name = program_invocation_short_name;
  // Only the last extension goes: "a.b.c" becomes "a.b".
  if (size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace zel::skins
