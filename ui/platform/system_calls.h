// The system calls behind short-lived files (the temporary directory, nameless and uniquely
// named files, reading and writing through the file that was made), behind one seam so that
// tests can make any single step fail with a code of their choosing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/platform/file_handle.h"

namespace zel::platform {

// Every member does the real system call; a test derives and overrides the step it breaks,
// leaving the code LastError() reads as the real call would.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  // $TMPDIR when set and non-empty, else /tmp. Nothing on failure, which the real call
  // never reports.
  virtual std::optional<std::string> TempDir();
  // A new empty file in `dir` that has no name at all, mode 0600, open for reading and
  // writing; it can never be given a name, so it goes when it is closed. No file where the
  // file system or the kernel cannot (see NamelessUnsupported) or on any other failure.
  virtual FileHandle OpenNameless(const std::string& dir);
  // Replaces the trailing XXXXXX of `path_template` and creates that file exclusively, empty,
  // mode 0600, open for reading and writing. No file on failure.
  virtual FileHandle MakeTemp(std::string& path_template);
  // The bytes written, or -1.
  virtual int64_t Write(FileHandle file, const void* data, size_t size);
  // The bytes read at `offset` (0 at the end), or -1; the file's position does not move.
  virtual int64_t ReadAt(FileHandle file, void* data, size_t size, uint64_t offset);
  // 0, or -1; the file is closed either way.
  virtual int Close(FileHandle file);
  // Locks the whole file for this process alone: 0, or -1.
  virtual int LockExclusive(FileHandle file);
  // Removes the name: 0, or -1.
  virtual int Unlink(const std::string& path);
  // The code of the call that just failed.
  virtual int32_t LastError();
};

// Whether a failed OpenNameless only says "this file system or kernel has no nameless files",
// so that a named file, unnamed at once, is the way left.
bool NamelessUnsupported(int32_t code);

}  // namespace zel::platform
