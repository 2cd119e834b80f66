// A fresh directory that stands as $TMPDIR ($TMP on Windows) for one test, so the test can see
// every file the loader creates there and nothing that other test processes create.
#pragma once

#include <string>
#include <vector>

namespace zel::skins::testing {

class ScopedTmpDir {
 public:
  ScopedTmpDir();
  ScopedTmpDir(const ScopedTmpDir&) = delete;
  ScopedTmpDir& operator=(const ScopedTmpDir&) = delete;
  ~ScopedTmpDir();

  const std::string& Path() const { return path_; }
  // Names of the files in the directory that begin with "LRP".
  std::vector<std::string> LrpFiles() const;
  // Points $TMPDIR somewhere else for the rest of the test; restored with the rest.
  static void SetTmpDir(const std::string& value);

 private:
  std::string path_;
  bool had_old_ = false;
  std::string old_;
};

}  // namespace zel::skins::testing
