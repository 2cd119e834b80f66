// The operating-system calls behind resource picture loading, behind one seam so that tests
// can make any single step fail with a code of their choosing.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zel::skins {

// Every member does the real POSIX call; a test derives and overrides the step it breaks,
// setting errno as the real call would.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  // $TMPDIR when set and non-empty, else /tmp. Nothing on failure, which the real call
  // never reports.
  virtual std::optional<std::string> TempDir();
  // open(O_TMPFILE): a new empty file in `dir` that has no name at all, mode 0600, open for
  // reading and writing; it can never be given a name, so it goes when it is closed. The
  // descriptor, or -1 (EOPNOTSUPP or EISDIR where the file system or the kernel cannot).
  virtual int OpenNameless(const std::string& dir);
  // mkstemp: replaces the trailing XXXXXX of `path_template` and creates that file
  // exclusively, empty, mode 0600, open for reading and writing. The descriptor, or -1.
  virtual int MakeTemp(std::string& path_template);
  virtual ssize_t Write(int fd, const void* data, size_t size);
  // pread.
  virtual ssize_t ReadAt(int fd, void* data, size_t size, off_t offset);
  virtual int Close(int fd);
  // flock(LOCK_EX).
  virtual int LockExclusive(int fd);
  virtual int Unlink(const std::string& path);
  // errno, read right after a failed call.
  virtual int32_t LastError();
};

// The C library's message for a system error code as it stands (no line break added), or ""
// for a code the library has no message for.
std::string ApiErrorText(int32_t code);

// The running program's file name without its extension: the first part of every error
// source raised by the skin loader.
std::string ExecutableName();

}  // namespace zel::skins
