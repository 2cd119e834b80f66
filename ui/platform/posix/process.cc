/*
 * Answers questions about this process, its environment and other pids from the kernel and the C
 * library.
 */
#include "ui/platform/process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zel::platform {

std::string ExecutableName() {
  std::error_code error;
  std::string name = std::filesystem::read_symlink("/proc/self/exe", error).filename();
  if (error || name.empty()) name = program_invocation_short_name;
  // Only the last extension goes: "tool.v2.bin" becomes "tool.v2".
  if (size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

int64_t CurrentProcessId() { return ::getpid(); }

bool ProcessAlive(int64_t pid) {
  // kill takes zero and negative numbers as process groups, and a pid too wide for pid_t would be
  // cut to another one.
  if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
  // Signal 0 only checks; EPERM means the process exists but may not be signalled.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::optional<SystemError> StandardOutputClosed() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) >= 0) return std::nullopt;
  const int code = errno;
  return SystemError{code, std::generic_category().message(code)};
}

}  // namespace zel::platform
