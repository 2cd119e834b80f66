// Short-lived, uniquely named files in the user's temporary directory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/platform/file_handle.h"
#include "ui/platform/system_calls.h"

namespace zel::skins {

// Error numbers of the temporary-file routines: the system code with 10000 OR-ed in (a
// bitwise OR, so 16 gives 10000 and 80 gives 10064).
constexpr int32_t SystemErrorNumber(int32_t code) { return code | 10000; }

// The system's message for an error code as it stands (no line break added), or "" for a code
// it has no message for.
std::string ApiErrorText(int32_t code);

// A file just created, still open on the descriptor that created it.
struct TempFile {
  std::string path;
  platform::FileHandle file;
};

class TempFiles {
 public:
  explicit TempFiles(std::shared_ptr<platform::SystemCalls> calls);

  // Raises SystemErrorNumber(code) with the source "<executable>.cAniCursor".
  std::string GetTempDir() const;
  // Creates a new empty file, mode 0600, whose name begins with the first three characters
  // of `prefix`, in `dir` or, when that is empty, in GetTempDir(); returns its full path.
  // Raises as GetTempDir does.
  std::string GetTempFile(std::string_view prefix, std::string_view dir) const;
  // GetTempFile that leaves the creating file open, so the caller can write through it
  // instead of opening the file a second time.
  TempFile CreateTempFile(std::string_view prefix, std::string_view dir) const;
  // A new empty file in `dir` or, when that is empty, in GetTempDir(), open for reading and
  // writing, that nobody else can open or replace: where the file system allows, it never
  // has a name; elsewhere it is made as CreateTempFile makes it and its name is removed at
  // once. Returns the open file; raises as GetTempDir does, with the code of whichever
  // creation failed.
  platform::FileHandle OpenUnnamedTempFile(std::string_view prefix, std::string_view dir) const;
  // Every failure (no such file, empty path) is ignored.
  void DeleteTempFile(const std::string& path) const noexcept;

  platform::SystemCalls& Calls() const { return *calls_; }

 private:
  [[noreturn]] void RaiseLastError() const;

  std::shared_ptr<platform::SystemCalls> calls_;
};

}  // namespace zel::skins
