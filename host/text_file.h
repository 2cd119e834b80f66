// Reading a whole text file for the hosts' design and ribbon files.
#pragma once

#include <string>
#include <string_view>

namespace zel::host {

// The file's bytes, at most ui::kMaxInputBytes. A file that cannot be opened, fails while
// read (a directory, an I/O error) or is larger raises kErrFileIo from `source`, naming the
// path and `what` the file is.
std::string ReadTextFile(const std::string& path, std::string_view what, const char* source);

}  // namespace zel::host
