/*
 * Creates a uniquely named directory under the system's temporary path and deletes it with its
 * contents on destruction. Failures to create, write or read are recorded as non-fatal test
 * failures, so the calling test runs on after one.
 */
#include "tests/host/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/platform/test_calls.h"

namespace zel::host::test_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zel-host-test-XXXXXX").string();
  path_ = test_platform::MakeUniqueDir(pattern);
  if (path_.empty()) ADD_FAILURE() << "cannot create " << pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  const std::string path = path_ + "/" + std::string(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
  return path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot read " << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace zel::host::test_support
