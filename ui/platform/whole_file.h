// Whole files read and written by path, with the guards that keep a device, a FIFO or an
// endless stream from being mistaken for a file.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/platform/system_error.h"

namespace zel::platform {

// What a capped read gives: the bytes, or which step failed and why.
struct FileRead {
  enum class Failure { kNone, kOpen, kRead, kTooLarge, kNotRegular };
  std::string bytes;
  Failure failure = Failure::kNone;
  SystemError error;  // for kOpen and kRead
};

// Every byte of the regular file at `path`, refused (kTooLarge) once there are more than
// `max_bytes`, by its size before reading and again while it is read. Anything else is refused
// before a byte is read, without waiting on it: a directory as a read failing with the
// system's code for one, a FIFO, a device or a socket as kNotRegular.
FileRead ReadFileCapped(const std::string& path, size_t max_bytes);

// A failed write of a whole file: the path the failure concerns (the file a symbolic link
// names, when `path` is one) and why.
struct FileWriteFailure {
  std::string path;
  SystemError error;
};

// How the bytes of a replacement wait until they are complete.
enum class PendingFile {
  // A file with no name where the file system allows one, so that a kill leaves nothing;
  // else a named one, as below.
  kNamelessWhereAllowed,
  // A file named "<target>.~zel<pid>-<8 hex digits>.tmp": a kill may leave it, and the next
  // write in the same folder removes every such file whose process is gone.
  kNamed,
};

// Writes `bytes` as the file at `path`, whole or not at all. A regular file (or a new one) is
// written to a temporary file beside it and renamed over it once complete and flushed,
// keeping the old file's mode; so a failure or a kill at any moment leaves the old file as it
// was, and a kill leaves no temporary file behind for long (see PendingFile). A symbolic link
// to a regular file is followed, so the link stays a link. A path that names something else
// (a device, a FIFO) is written directly and never removed.
std::optional<FileWriteFailure> WriteFileWhole(
    const std::string& path, std::string_view bytes,
    PendingFile pending = PendingFile::kNamelessWhereAllowed);

// Whether both paths name one existing file, however each is written (links, "./", "..").
bool SameFile(const std::string& a, const std::string& b);

// What one existing file is, whatever the path that names it: equal for every spelling of it.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t file = 0;
  auto operator<=>(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace zel::platform
