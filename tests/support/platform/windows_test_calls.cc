#include <stdlib.h>
#include <windows.h>

#include <filesystem>
#include <random>
#include <string>

#include "tests/support/platform/test_calls.h"
#include "ui/platform/system_error.h"

namespace zel::test_platform {

bool HasPosixProcesses() { return false; }

bool OnWindows() { return true; }

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Wine has no text for ERROR_DIRECTORY_NOT_SUPPORTED: "" then, as the toolkit reports it.
std::string ReasonText(Reason reason) {
  constexpr int32_t kDirectoryNotSupported = 336;  // not in MinGW's headers
  switch (reason) {
    case Reason::kNoSuchFile:
      return platform::SystemErrorText(ERROR_FILE_NOT_FOUND);
    case Reason::kNoSuchFolder:
      return platform::SystemErrorText(ERROR_PATH_NOT_FOUND);
    case Reason::kIsADirectory:
      return platform::SystemErrorText(kDirectoryNotSupported);
    case Reason::kAccessDenied:
      return platform::SystemErrorText(ERROR_ACCESS_DENIED);
  }
  return {};
}

int MissingFolderCode() { return ERROR_PATH_NOT_FOUND; }

bool DecodesSvg() { return false; }

const char* MathLibraryName() { return "msvcrt.dll"; }

// No fork: the work runs here. Callers that need a separate process ask HasPosixProcesses().
std::string ResultFromChild(const std::function<std::string()>& work) { return work(); }

bool KilledBySignal(const std::function<void()>&, int, Signal) { return false; }

// std::system hands back the command's exit code itself.
int ExitCodeOf(int system_status) { return system_status; }

ScopedFileSizeLimit::ScopedFileSizeLimit(uint64_t) {}

ScopedFileSizeLimit::~ScopedFileSizeLimit() = default;

bool RunningAsSuperuser() { return false; }

bool MakeFifo(const std::string&) { return false; }

std::string MakeUniqueDir(const std::string& pattern) {
  constexpr std::string_view kTemplate = "XXXXXX";
  if (!pattern.ends_with(kTemplate)) return {};
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = pattern.substr(0, pattern.size() - kTemplate.size());
    for (size_t i = 0; i < kTemplate.size(); ++i) path += "0123456789abcdef"[random() % 16];
    std::error_code error;
    if (std::filesystem::create_directory(std::filesystem::u8path(path), error)) return path;
    if (error) return {};
  }
  return {};
}

void SetLastSystemError(int code) { SetLastError(static_cast<DWORD>(code)); }

const char* TempDirVariable() { return "TMP"; }

// Both the C library's copy, which getenv reads, and the process's, which the toolkit reads.
void SetEnvironment(const char* name, const std::string& value) {
  _putenv_s(name, value.c_str());
  SetEnvironmentVariableA(name, value.c_str());
}

void UnsetEnvironment(const char* name) {
  _putenv_s(name, "");
  SetEnvironmentVariableA(name, nullptr);
}

// Every kind of handle counts, but between two moments of one test only files come and go.
size_t OpenFileCount() {
  DWORD count = 0;
  GetProcessHandleCount(GetCurrentProcess(), &count);
  return count;
}

std::string FileIdentity(platform::FileHandle file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(reinterpret_cast<HANDLE>(file.value), &info)) return "unknown";
  const uint64_t index = uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
  return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(index);
}

double ChildrenCpuSeconds() { return 0; }

bool HasChildProcess() { return false; }

int ErrorOf(OutsideCall) { return 0; }

}  // namespace zel::test_platform
