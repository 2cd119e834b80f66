// What tests ask of the operating system beyond the toolkit's own platform layer: child
// processes, resource limits, FIFOs and file identities. Test files use these instead of
// including system headers, so that the system-specific part of the suite is this one file
// per system (posix_test_calls.cc, windows_test_calls.cc). What a system does not have is
// answered as failed (false, "", 0), and the tests that need it ask HasPosixProcesses() first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/platform/file_handle.h"

namespace zel::test_platform {

// Whether the system has fork, signals, resource limits, FIFOs, /dev/full and a POSIX shell,
// which the tests of killed writers, size limits and shell command lines are made of.
bool HasPosixProcesses();

// Why a file could not be had, as the system words it: POSIX has one reason for a missing
// file and a missing folder, Windows two.
enum class Reason { kNoSuchFile, kNoSuchFolder, kIsADirectory, kAccessDenied };
std::string ReasonText(Reason reason);

// The system's code for a path whose folder does not exist: ENOENT, or ERROR_PATH_NOT_FOUND.
int MissingFolderCode();

// Whether SVG drawings are decoded (by the helper program, on POSIX) or refused with 30011,
// kErrSvgUnsupported (Windows, which has no decoder).
bool DecodesSvg();

// A library every machine of the system has, which holds the C function cos.
const char* MathLibraryName();

// Whether this is the Windows build, whose fonts and temporary files are the system's own.
bool OnWindows();

// Whether the program runs under Wine, which falls short of Windows in a few places the tests
// name where they skip.
bool RunningUnderWine();

// Runs `work` in a child process and returns what it returned, or "no pipe" when no child
// could be started.
std::string ResultFromChild(const std::function<std::string()>& work);

// The signals a test sends, numbered as POSIX numbers them.
enum class Signal { kHangup = 1, kInterrupt = 2, kKill = 9, kTerminate = 15 };

// Whether a child process running `work` (which never returns) was ended by `signal`, sent
// to it `delay_us` microseconds after it started.
bool KilledBySignal(const std::function<void()>& work, int delay_us, Signal signal);

// Where there is no fork (Windows), a separate process is this test program run again with
// one test selected: RerunEndedAtRandom starts it with `test_name` alone, waits until the child
// says it is ready (TellParentReady), lets it run on for `delay_ms` more and then ends it
// at once (TerminateProcess), as a crash or a kill from the task manager would. It returns
// whether the child was ended while running; false where processes are forked instead.
bool RerunEndedAtRandom(const std::string& test_name, int delay_ms);
// Whether this process is such a child, and its word to the parent that the work has begun.
bool IsRerunChild();
void TellParentReady();

// The exit code in a status std::system returned, or -1 when the command did not exit.
int ExitCodeOf(int system_status);

// While it lives, no file this process writes may grow past `bytes`; a write past it fails
// (with "File too large") instead of ending the process.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(uint64_t bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

  // Whether the limit was set.
  bool Set() const { return set_; }

 private:
  bool set_ = false;
  uint64_t old_soft_ = 0;
  uint64_t old_hard_ = 0;
  void (*old_handler_)(int) = nullptr;
};

// Whether the process runs as the superuser, whom file permissions do not stop.
bool RunningAsSuperuser();

// Makes a FIFO at `path`, mode 0600; false when it cannot.
bool MakeFifo(const std::string& path);

// A new directory from `pattern`, whose trailing XXXXXX are replaced to make it unique;
// "" when it cannot be made.
std::string MakeUniqueDir(const std::string& pattern);

// Leaves `code` as the thread's last system error, where the platform layer reads it (errno,
// or GetLastError on Windows), as a failed call would.
void SetLastSystemError(int code);

// The environment variable that names the folder of temporary files: TMPDIR, or TMP, which
// GetTempPathW reads first.
const char* TempDirVariable();

// Sets the environment variable `name` of this process to `value`, or removes it.
void SetEnvironment(const char* name, const std::string& value);
void UnsetEnvironment(const char* name);

// How many files the process holds open right now.
size_t OpenFileCount();

// The device and inode of an open file, "<device>:<inode>", or "unknown".
std::string FileIdentity(platform::FileHandle file);

// The processor time of every child process reaped so far, all their threads together.
double ChildrenCpuSeconds();

// Whether the process has a child, running or not yet reaped.
bool HasChildProcess();

// Calls that reach outside the process, and the error each one gave (0 for none).
enum class OutsideCall { kOpenFile, kMakeSocket, kFork, kStartProgram, kSignalParent };
int ErrorOf(OutsideCall call);

}  // namespace zel::test_platform
