// Whole files in and out, for every tool that reads a design, a script or a saved set and
// writes a picture, a dump or a saved set.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/data/error_numbers.h"

namespace zel::ui {

// No input file is held whole past this size; a larger one (or an endless stream) is
// refused while it is read.
inline constexpr size_t kMaxInputBytes = size_t{16} << 20;

// The file's bytes. Raises kErrFileIo from `source` naming the path, `what` the file is and
// the system's reason: "<path>: cannot open the <what>: No such file or directory", a
// directory, anything but a regular file (a FIFO is never waited on), a read error, or more
// than kMaxInputBytes.
std::string ReadWholeFile(const std::string& path, std::string_view what,
                          const char* source = kToolkitSource);

// Writes `bytes` as the file at `path`, whole or not at all. A regular file (or a new one) is
// written to a temporary file beside it and renamed over it once complete and flushed,
// keeping the old file's mode; so a failure or a kill at any moment leaves the old file as
// it was, and a kill leaves no temporary file for longer than the next write in that folder
// (platform::PendingFile). A path that names something else (a device, a FIFO) is written directly
// and never removed. Raises kErrFileIo from `source`: "<path>: cannot write: <system's reason>".
void WriteWholeFile(const std::string& path, std::string_view bytes,
                    const char* source = kToolkitSource);

// Whether both paths name one existing file, however each is written (links, "./", "..").
bool SameFile(const std::string& a, const std::string& b);

}  // namespace zel::ui
