#include "host/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::host {

// A stream would read a directory, or a file that fails half-way, as an empty or short
// text; stdio reports the read error itself.
std::string ReadTextFile(const std::string& path, std::string_view what, const char* source) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) {
    throw Error(ui::kErrFileIo, source,
                path + ": cannot open the " + std::string(what) + ": " + std::strerror(errno));
  }
  std::string text;
  char chunk[16 * 1024];
  size_t count;
  while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, count);
  if (std::ferror(file.get())) {
    throw Error(ui::kErrFileIo, source,
                path + ": cannot read the " + std::string(what) + ": " + std::strerror(errno));
  }
  return text;
}

}  // namespace zel::host
