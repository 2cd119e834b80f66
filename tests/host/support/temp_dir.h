// A fresh directory for one test's files, removed with everything in it at the end.
#pragma once

#include <string>
#include <string_view>

namespace zel::host::test_support {

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& Path() const { return path_; }
  // Writes `bytes` to `name` in the directory and returns the file's path.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::string path_;
};

// The whole content of a file; fails the calling test when it cannot be read.
std::string ReadBytes(const std::string& path);

}  // namespace zel::host::test_support
