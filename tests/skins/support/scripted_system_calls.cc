#include "tests/skins/support/scripted_system_calls.h"

#include <errno.h>

#include <algorithm>

namespace zel::skins::testing {

bool ScriptedSystemCalls::Fails(Step step) const {
  if (step != failing_) return false;
  errno = code_;
  return true;
}

std::optional<std::string> ScriptedSystemCalls::TempDir() {
  if (Fails(Step::kTempDir)) return std::nullopt;
  return SystemCalls::TempDir();
}

int ScriptedSystemCalls::MakeTemp(std::string& path_template) {
  if (Fails(Step::kMakeTemp)) return -1;
  int fd = SystemCalls::MakeTemp(path_template);
  if (fd >= 0 && stale_errno_ != 0) errno = stale_errno_;
  std::lock_guard lock(mutex_);
  if (fd >= 0) created_.push_back(path_template);
  return fd;
}

ssize_t ScriptedSystemCalls::Write(int fd, const void* data, size_t size) {
  if (Fails(Step::kWrite)) return -1;
  if (max_write_ != 0) size = std::min(size, max_write_);
  ssize_t written = SystemCalls::Write(fd, data, size);
  std::lock_guard lock(mutex_);
  if (written > 0) bytes_written_ += static_cast<size_t>(written);
  return written;
}

int ScriptedSystemCalls::Close(int fd) {
  int closed = SystemCalls::Close(fd);
  // The descriptor is gone either way, as after a real failed close.
  if (Fails(Step::kClose)) return -1;
  return closed;
}

int ScriptedSystemCalls::LockExclusive(int fd) {
  if (Fails(Step::kLock)) return -1;
  std::lock_guard lock(mutex_);
  ++locks_;
  return SystemCalls::LockExclusive(fd);
}

int ScriptedSystemCalls::Unlink(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    unlinked_.push_back(path);
  }
  return SystemCalls::Unlink(path);
}

std::vector<std::string> ScriptedSystemCalls::Created() const {
  std::lock_guard lock(mutex_);
  return created_;
}

std::vector<std::string> ScriptedSystemCalls::Unlinked() const {
  std::lock_guard lock(mutex_);
  return unlinked_;
}

size_t ScriptedSystemCalls::BytesWritten() const {
  std::lock_guard lock(mutex_);
  return bytes_written_;
}

int ScriptedSystemCalls::Locks() const {
  std::lock_guard lock(mutex_);
  return locks_;
}

}  // namespace zel::skins::testing
