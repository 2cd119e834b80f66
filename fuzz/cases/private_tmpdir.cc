/*
 * Gives the process one temporary directory and checks it for leftover files. The first call to
 * UsePrivateTmpDir creates the directory and sets TMPDIR; later calls return the same path.
 * CheckNoLeftoverFiles makes that call itself, so it needs no setup before it.
 */
#include "fuzz/cases/private_tmpdir.h"

#include <stdlib.h>
#ifdef _WIN32
#include <process.h>
#endif

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "fuzz/cases/ribbon_watch.h"

namespace zel::fuzz {

const std::string& UsePrivateTmpDir() {
  static const std::string dir = [] {
    // mkdtemp rewrites the six X's in place; the Windows branch swaps them for the process id, so
    // process 4242 gets "zel-fuzz-4242".
    std::string path = (std::filesystem::temp_directory_path() / "zel-fuzz-XXXXXX").string();
#ifdef _WIN32
    // No mkdtemp: the name is the process's own, so no other run takes it.
    path.replace(path.size() - 6, 6, std::to_string(_getpid()));
    std::error_code error;
    std::filesystem::create_directory(path, error);
    if (error) throw std::runtime_error("cannot create " + path);
    _putenv_s("TMPDIR", path.c_str());
#else
    if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
    setenv("TMPDIR", path.c_str(), 1);
#endif
    return path;
  }();
  // Only an empty directory goes: what a failed run left stays there to be looked at.
  static const bool removed_at_exit = std::atexit([] {
                                        // The handler is registered after dir is built, so at exit
                                        // it runs before dir is destroyed and can still read the
                                        // path.
                                        std::error_code error;
                                        std::filesystem::remove(dir, error);
                                      }) == 0;
  (void)removed_at_exit;
  return dir;
}

std::vector<std::string> LrpFilesIn(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a directory that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("LRP", 0) == 0) names.push_back(name);
  }
  return names;
}

void CheckNoLeftoverFiles() {
  const std::string& dir = UsePrivateTmpDir();
  const std::vector<std::string> left = LrpFilesIn(dir);
  if (left.empty()) return;
  for (const std::string& name : left) std::remove((dir + "/" + name).c_str());
  throw InvariantBroken("temporary file " + left.front() + " was left behind");
}

}  // namespace zel::fuzz
