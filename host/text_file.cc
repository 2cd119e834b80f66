/*
 * Leaves the reading, the size limit and the errors to ui::ReadWholeFile.
 */
#include "host/text_file.h"

#include "ui/data/file_io.h"

namespace zel::host {

std::string ReadTextFile(const std::string& path, std::string_view what, const char* source) {
  return ui::ReadWholeFile(path, what, source);
}

}  // namespace zel::host
