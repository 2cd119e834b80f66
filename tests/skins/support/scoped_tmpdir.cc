/*
 * Creates a uniquely named directory, points the temporary directory variable at it while the
 * object lives, then restores the variable and deletes the directory. The environment belongs to
 * the whole process, so the lifetimes of several objects must nest.
 */
#include "tests/skins/support/scoped_tmpdir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/platform/test_calls.h"

namespace zel::skins::testing {

namespace fs = std::filesystem;

ScopedTmpDir::ScopedTmpDir() {
  // Keeps an unset variable apart from an empty one, so the destructor can restore either.
  if (const char* old = getenv(test_platform::TempDirVariable())) {
    had_old_ = true;
    old_ = old;
  }
  std::string pattern = (fs::temp_directory_path() / "zel_skins_XXXXXX").string();
  path_ = test_platform::MakeUniqueDir(pattern);
  // Thrown before the variable changes, because no destructor runs after a failed constructor.
  if (path_.empty()) throw std::runtime_error("cannot create " + pattern);
  SetTmpDir(path_);
}

ScopedTmpDir::~ScopedTmpDir() {
  if (had_old_) {
    test_platform::SetEnvironment(test_platform::TempDirVariable(), old_);
  } else {
    test_platform::UnsetEnvironment(test_platform::TempDirVariable());
  }
  // The error_code overload reports failed removal without throwing from the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::vector<std::string> ScopedTmpDir::LrpFiles() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("LRP")) names.push_back(name);
  }
  return names;
}

void ScopedTmpDir::SetTmpDir(const std::string& value) {
  test_platform::SetEnvironment(test_platform::TempDirVariable(), value);
}

}  // namespace zel::skins::testing
