/*
 * Answers questions about processes, the environment and standard output through Win32, converting
 * wide text to UTF-8. The functions keep no state between calls; the one lasting effect is
 * standard output's binary mode, set during static initialization.
 */
#include "ui/platform/process.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>

#include "ui/platform/windows/wide_text.h"

namespace zel::platform {
namespace {

// PNG pictures and dumps go to standard output byte for byte: the C runtime's text mode would
// turn each 0x0A into 0x0D 0x0A.
const bool kBinaryStandardOutput = _setmode(_fileno(stdout), _O_BINARY) != -1;

}  // namespace

std::string ExecutableName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD count = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (count == 0) return "zelribbon";
    // A result that fills the buffer was cut short, so the buffer doubles (260, 520, ...) until
    // the path fits.
    if (count < path.size()) {
      path.resize(count);
      break;
    }
    path.resize(path.size() * 2);
  }
  return Utf8FromWide(std::filesystem::path(path).stem().wstring());
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const std::wstring wide_name = WideFromUtf8(name);
  const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  // The first call counts the terminating null, the second does not: "abc" gives 4, then 3.
  std::wstring value(size, L'\0');
  const DWORD count = GetEnvironmentVariableW(wide_name.c_str(), value.data(), size);
  value.resize(count);
  return Utf8FromWide(value);
}

int64_t CurrentProcessId() { return GetCurrentProcessId(); }

bool ProcessAlive(int64_t pid) {
  // Ids are 32-bit; unchecked, 4294967300 would be cast to 4.
  if (pid <= 0 || pid > static_cast<int64_t>(MAXDWORD)) return false;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  // Being refused access proves that the process exists.
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD exit_code = 0;
  // An ended process can still be opened while a handle to it remains, so its exit code decides.
  const bool alive = GetExitCodeProcess(process, &exit_code) && exit_code == STILL_ACTIVE;
  CloseHandle(process);
  return alive;
}

std::optional<SystemError> StandardOutputClosed() {
  (void)kBinaryStandardOutput;
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE) return std::nullopt;
  const int32_t code = ERROR_INVALID_HANDLE;
  return SystemError{code, SystemErrorText(code)};
}

}  // namespace zel::platform
