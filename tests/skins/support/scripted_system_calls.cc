/*
 * Wraps the real system calls so that a test can script one failure and inspect what was called.
 * The overrides that can fail ask Fails whether to report the scripted error, and otherwise
 * forward to SystemCalls. One mutex guards the counters and records, while the script settings are
 * read without it and so must be set before other threads make calls.
 */
#include "tests/skins/support/scripted_system_calls.h"

#include <errno.h>

#include <algorithm>

#include "tests/support/platform/test_calls.h"

namespace zel::skins::testing {

// The names are indexed by enum value, so their order must match Step: kCreate is 2 and prints
// "every creation".
void PrintTo(Step step, std::ostream* os) {
  static const char* const kNames[] = {"no step",        "the temporary directory",
                                       "every creation", "a named creation",
                                       "the lock",       "a write",
                                       "a read back",    "the close"};
  *os << kNames[static_cast<int>(step)];
}

// Counts uses of the chosen step alone. With at_ = 1, the first use gets 0 and passes, the second
// gets 1 and fails, and later ones pass.
bool ScriptedSystemCalls::Fails(Step step) {
  if (step != failing_) return false;
  int use = 0;
  {
    std::lock_guard lock(mutex_);
    use = uses_[step]++;
  }
  if (at_ && use != *at_) return false;
  test_platform::SetLastSystemError(code_);
  return true;
}

void ScriptedSystemCalls::Note(const char* call) {
  std::lock_guard lock(mutex_);
  if (journal_.empty() || journal_.back() != call) journal_.push_back(call);
}

std::optional<std::string> ScriptedSystemCalls::TempDir() {
  if (Fails(Step::kTempDir)) return std::nullopt;
  return SystemCalls::TempDir();
}

platform::FileHandle ScriptedSystemCalls::OpenNameless(const std::string& dir) {
  Note("nameless");
  if (Fails(Step::kCreate)) return {};
  // Checked after Fails, so this refusal still counts as a use of kCreate: with at_ = 1, the
  // MakeTemp that follows is use 1 and fails.
  if (without_nameless_) {
    test_platform::SetLastSystemError(EOPNOTSUPP);
    return {};
  }
  const platform::FileHandle file = SystemCalls::OpenNameless(dir);
  std::lock_guard lock(mutex_);
  if (file.IsOpen()) ++nameless_;
  return file;
}

platform::FileHandle ScriptedSystemCalls::MakeTemp(std::string& path_template) {
  Note("mktemp");
  if (Fails(Step::kCreate) || Fails(Step::kMakeTemp)) return {};
  const platform::FileHandle file = SystemCalls::MakeTemp(path_template);
  // Runs without the mutex held, so the hook may call the accessors; Created() does not list this
  // path yet.
  if (file.IsOpen() && on_created_) on_created_(path_template);
  // Set after the hook, whose own calls could otherwise overwrite the code.
  if (file.IsOpen() && stale_errno_ != 0) test_platform::SetLastSystemError(stale_errno_);
  std::lock_guard lock(mutex_);
  if (file.IsOpen()) created_.push_back(path_template);
  return file;
}

int64_t ScriptedSystemCalls::Write(platform::FileHandle file, const void* data, size_t size) {
  Note("write");
  if (Fails(Step::kWrite)) return -1;
  // With a limit of 4, a 10-byte request passes on 4, so the caller has to loop over the rest.
  if (max_write_ != 0) size = std::min(size, max_write_);
  const int64_t written = SystemCalls::Write(file, data, size);
  std::lock_guard lock(mutex_);
  // A result of -1 must not reach the cast, which would turn it into a huge size.
  if (written > 0) bytes_written_ += static_cast<size_t>(written);
  return written;
}

int64_t ScriptedSystemCalls::ReadAt(platform::FileHandle file, void* data, size_t size,
                                    uint64_t offset) {
  Note("read");
  if (Fails(Step::kRead)) return -1;
  return SystemCalls::ReadAt(file, data, size, offset);
}

int ScriptedSystemCalls::Close(platform::FileHandle file) {
  Note("close");
  const int closed = SystemCalls::Close(file);
  // The descriptor is gone either way, as after a real failed close.
  if (Fails(Step::kClose)) return -1;
  return closed;
}

int ScriptedSystemCalls::LockExclusive(platform::FileHandle file) {
  Note("lock");
  if (Fails(Step::kLock)) return -1;
  std::lock_guard lock(mutex_);
  ++locks_;
  return SystemCalls::LockExclusive(file);
}

int ScriptedSystemCalls::Unlink(const std::string& path) {
  Note("unlink");
  {
    std::lock_guard lock(mutex_);
    // Recorded before the real call, so paths whose removal fails are listed too.
    unlinked_.push_back(path);
  }
  return SystemCalls::Unlink(path);
}

// Returns a copy made under the lock, which stays valid while other threads add entries.
std::vector<std::string> ScriptedSystemCalls::Created() const {
  std::lock_guard lock(mutex_);
  return created_;
}

std::vector<std::string> ScriptedSystemCalls::Unlinked() const {
  std::lock_guard lock(mutex_);
  return unlinked_;
}

int ScriptedSystemCalls::Nameless() const {
  std::lock_guard lock(mutex_);
  return nameless_;
}

size_t ScriptedSystemCalls::BytesWritten() const {
  std::lock_guard lock(mutex_);
  return bytes_written_;
}

int ScriptedSystemCalls::Locks() const {
  std::lock_guard lock(mutex_);
  return locks_;
}

std::vector<std::string> ScriptedSystemCalls::Journal() const {
  std::lock_guard lock(mutex_);
  return journal_;
}

}  // namespace zel::skins::testing
