/*
 * Answers the same questions with Windows calls, and with false, 0 or an empty result where the
 * system has no counterpart. In place of fork, the test program is started again with one test
 * selected. Parent and child then meet through a named event, whose name travels in an environment
 * variable: the child signals it when its work has begun, and the parent ends the child some time
 * later.
 */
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

// Wine's ntdll exports wine_get_version and the one in Windows does not, so finding the function
// is the test.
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

namespace {

// Does two jobs: its presence marks a process as the rerun child, and its value is the name of the
// event to signal.
constexpr wchar_t kChildVariable[] = L"ZEL_TEST_RERUN_READY";

// The event a rerun child sets once its work has begun, named by the parent's process id.
std::wstring ReadyEventName(DWORD parent) {
  // The process id keeps test programs running side by side apart: parent 1234 uses
  // Local\zel-test-rerun-1234.
  return L"Local\\zel-test-rerun-" + std::to_wstring(parent);
}

}  // namespace

bool RerunEndedAtRandom(const std::string& test_name, int delay_ms) {
  wchar_t exe[MAX_PATH];
  if (GetModuleFileNameW(nullptr, exe, MAX_PATH) == 0) return false;
  const std::wstring event_name = ReadyEventName(GetCurrentProcessId());
  // Created before the child starts, so the child can open it by name. It is manual-reset and
  // begins unsignalled.
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, event_name.c_str());
  if (ready == nullptr) return false;
  // The child's output would only clutter the parent's: it goes to NUL.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE null =
      CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, 0, &inherit, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = startup.hStdOutput = startup.hStdError = null;
  // The quotes keep a path with spaces in one piece. The test name is widened character by
  // character, which suits plain ASCII names.
  std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_filter=" +
                         std::wstring(test_name.begin(), test_name.end());
  // The child gets a copy of this process's environment, so the variable is set just for the start
  // and removed right after; left in place, it would make IsRerunChild true in the parent as well.
  SetEnvironmentVariableW(kChildVariable, event_name.c_str());
  PROCESS_INFORMATION child{};
  // Handles are inherited so that the child can use the NUL handle, and the command line is passed
  // as a writable buffer because CreateProcessW may change it.
  const BOOL started = CreateProcessW(exe, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &child);
  SetEnvironmentVariableW(kChildVariable, nullptr);
  CloseHandle(null);
  bool ended_running = false;
  if (started) {
    HANDLE waits[] = {ready, child.hProcess};
    // The event comes first in the array, so WAIT_OBJECT_0 means the child is ready. A child that
    // exits early gives the next value, and 30 seconds of silence give a timeout; both leave
    // `began` false.
    const bool began = WaitForMultipleObjects(2, waits, FALSE, 30000) == WAIT_OBJECT_0;
    // A timeout is the wanted outcome: the child was still running when delay_ms had passed. If it
    // ended by itself, the wait succeeds and the result is false.
    ended_running = began && WaitForSingleObject(child.hProcess, delay_ms) == WAIT_TIMEOUT;
    TerminateProcess(child.hProcess, 9);
    // TerminateProcess only starts the ending, so this waits until the child is really gone before
    // the caller looks at what it left behind.
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
  }
  CloseHandle(ready);
  return ended_running;
}

// With no buffer the call returns the size it would need, terminator included, so 0 means the
// variable is not set.
bool IsRerunChild() { return GetEnvironmentVariableW(kChildVariable, nullptr, 0) != 0; }

void TellParentReady() {
  wchar_t name[128];
  if (GetEnvironmentVariableW(kChildVariable, name, 128) == 0) return;
  HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
  if (ready == nullptr) return;
  SetEvent(ready);
  CloseHandle(ready);
}

// std::system hands back the command's exit code itself.
int ExitCodeOf(int system_status) { return system_status; }

// Sets nothing, so Set() stays false and tells the test that there is no limit.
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
    // An existing folder gives false without an error, and the loop draws another name. A real
    // error, such as a missing parent folder, would recur with each name, so it ends the search.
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
  // An empty value makes _putenv_s remove the variable from the C library's copy.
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
  // The high half is widened before the shift, which would not fit in 32 bits: high 1 and low 2
  // give 4294967298.
  const uint64_t index = uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
  return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(index);
}

double ChildrenCpuSeconds() { return 0; }

bool HasChildProcess() { return false; }

int ErrorOf(OutsideCall) { return 0; }

}  // namespace zel::test_platform
