// The real system calls, with one chosen step made to fail with a chosen code, writes cut
// short on request, and a record of the files created, written and deleted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "skins/system_calls.h"

namespace zel::skins::testing {

enum class Step { kNone, kTempDir, kMakeTemp, kLock, kWrite, kClose };

class ScriptedSystemCalls : public SystemCalls {
 public:
  ScriptedSystemCalls() = default;
  ScriptedSystemCalls(Step failing, int code) : failing_(failing), code_(code) {}

  // Each write takes at most this many bytes (0: no limit).
  void LimitWrites(size_t max_bytes) { max_write_ = max_bytes; }
  // A successful file creation leaves errno at `code`, as mkstemp may after a name clash.
  void LeaveStaleErrno(int code) { stale_errno_ = code; }

  std::optional<std::string> TempDir() override;
  int MakeTemp(std::string& path_template) override;
  ssize_t Write(int fd, const void* data, size_t size) override;
  int Close(int fd) override;
  int LockExclusive(int fd) override;
  int Unlink(const std::string& path) override;

  std::vector<std::string> Created() const;
  std::vector<std::string> Unlinked() const;
  size_t BytesWritten() const;
  int Locks() const;

 private:
  bool Fails(Step step) const;

  Step failing_ = Step::kNone;
  int code_ = 0;
  size_t max_write_ = 0;
  int stale_errno_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> created_;
  std::vector<std::string> unlinked_;
  size_t bytes_written_ = 0;
  int locks_ = 0;
};

}  // namespace zel::skins::testing
