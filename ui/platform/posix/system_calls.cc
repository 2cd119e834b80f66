/*
 * Carries out file operations with POSIX calls, turning FileHandle values into descriptors and
 * back. A failed file call yields -1 or a handle of -1 and leaves its reason in errno, so
 * LastError must be read before another call overwrites it.
 */
#include "ui/platform/system_calls.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace zel::platform {
namespace {

int Descriptor(FileHandle file) { return static_cast<int>(file.value); }

FileHandle Handle(int fd) { return FileHandle{fd < 0 ? -1 : fd}; }

}  // namespace

std::optional<std::string> SystemCalls::TempDir() {
  const char* dir = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  if (dir != nullptr && *dir != '\0') return std::string(dir);
  return std::string("/tmp");
}

FileHandle SystemCalls::OpenNameless(const std::string& dir) {
  // With O_TMPFILE, O_EXCL means the file can never be linked to a name later.
  return Handle(open(dir.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600));
}

FileHandle SystemCalls::MakeTemp(std::string& path_template) {
  // mkstemp writes the chosen name into the caller's string.
  return Handle(mkstemp(path_template.data()));
}

int64_t SystemCalls::Write(FileHandle file, const void* data, size_t size) {
  return write(Descriptor(file), data, size);
}

int64_t SystemCalls::ReadAt(FileHandle file, void* data, size_t size, uint64_t offset) {
  // pread leaves the file position alone, so Write continues where it was.
  return pread(Descriptor(file), data, size, static_cast<off_t>(offset));
}

int SystemCalls::Close(FileHandle file) { return close(Descriptor(file)); }

int SystemCalls::LockExclusive(FileHandle file) { return flock(Descriptor(file), LOCK_EX); }

int SystemCalls::Unlink(const std::string& path) { return unlink(path.c_str()); }

int32_t SystemCalls::LastError() { return errno; }

// Kernels that do not know O_TMPFILE see a directory opened for writing and answer EISDIR.
bool NamelessUnsupported(int32_t code) { return code == EOPNOTSUPP || code == EISDIR; }

}  // namespace zel::platform
