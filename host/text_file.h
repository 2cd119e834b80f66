// Reading a whole text file for the hosts' design and ribbon files.
#pragma once

#include <string>
#include <string_view>

namespace zel::host {

// The file's bytes. A file that cannot be opened or fails while read (a directory, an I/O
// error) raises kErrFileIo from `source`, naming the path and `what` the file is.
std::string ReadTextFile(const std::string& path, std::string_view what, const char* source);

}  // namespace zel::host
