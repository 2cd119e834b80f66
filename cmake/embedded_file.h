// One file compiled into the program by zel_embed_files() (cmake/embed_files.cmake).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zel::embed {

struct EmbeddedFile {
  std::string_view name;  // the path below the base directory, with '/' separators
  std::span<const uint8_t> bytes;
};

}  // namespace zel::embed
