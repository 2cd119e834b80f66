// The real system calls, with one chosen step made to fail with a chosen code (every time, or
// only at its n-th use), writes cut short on request, a hook run right after a named file is
// created, and a record of every call in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/platform/file_handle.h"
#include "ui/platform/system_calls.h"

namespace zel::skins::testing {

// kCreate fails every way of making a file, nameless or named; kMakeTemp only the named one.
enum class Step { kNone, kTempDir, kCreate, kMakeTemp, kLock, kWrite, kRead, kClose };

void PrintTo(Step step, std::ostream* os);

class ScriptedSystemCalls : public platform::SystemCalls {
 public:
  ScriptedSystemCalls() = default;
  // `at`: only the at-th use (0-based) of the step fails; every use when absent.
  ScriptedSystemCalls(Step failing, int code, std::optional<int> at = std::nullopt)
      : failing_(failing), code_(code), at_(at) {}

  // Each write takes at most this many bytes (0: no limit).
  void LimitWrites(size_t max_bytes) { max_write_ = max_bytes; }
  // A successful file creation leaves errno at `code`, as mkstemp may after a name clash.
  void LeaveStaleErrno(int code) { stale_errno_ = code; }
  // Every nameless creation fails with EOPNOTSUPP, as on a file system that has none, so the
  // named way is taken.
  void WithoutNamelessFiles() { without_nameless_ = true; }
  // Runs with the path of each named file right after it is created.
  void OnNamedFileCreated(std::function<void(const std::string&)> hook) {
    on_created_ = std::move(hook);
  }

  std::optional<std::string> TempDir() override;
  platform::FileHandle OpenNameless(const std::string& dir) override;
  platform::FileHandle MakeTemp(std::string& path_template) override;
  int64_t Write(platform::FileHandle file, const void* data, size_t size) override;
  int64_t ReadAt(platform::FileHandle file, void* data, size_t size, uint64_t offset) override;
  int Close(platform::FileHandle file) override;
  int LockExclusive(platform::FileHandle file) override;
  int Unlink(const std::string& path) override;

  // Named files created, and paths unlinked, in order.
  std::vector<std::string> Created() const;
  std::vector<std::string> Unlinked() const;
  // Files created without a name.
  int Nameless() const;
  size_t BytesWritten() const;
  int Locks() const;
  // The calls made, one word each in order ("nameless", "mktemp", "unlink", "lock", "write",
  // "read", "close"), repeats of one call run together.
  std::vector<std::string> Journal() const;

 private:
  bool Fails(Step step);
  void Note(const char* call);

  Step failing_ = Step::kNone;
  int code_ = 0;
  std::optional<int> at_;
  size_t max_write_ = 0;
  int stale_errno_ = 0;
  bool without_nameless_ = false;
  std::function<void(const std::string&)> on_created_;
  mutable std::mutex mutex_;
  std::map<Step, int> uses_;
  std::vector<std::string> created_;
  std::vector<std::string> unlinked_;
  std::vector<std::string> journal_;
  int nameless_ = 0;
  size_t bytes_written_ = 0;
  int locks_ = 0;
};

}  // namespace zel::skins::testing
