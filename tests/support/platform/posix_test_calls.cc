/*
 * Answers the tests' questions to the system with POSIX calls, and with /proc for the count of
 * open files. Work that must be isolated or killed runs in a forked child, which leaves through
 * _exit, while the parent collects its output or status with waitpid. The calls that only Windows
 * needs for rerunning the test program are stubs here.
 */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "tests/support/platform/test_calls.h"
#include "ui/platform/system_error.h"

namespace zel::test_platform {

bool HasPosixProcesses() { return true; }

bool OnWindows() { return false; }

bool RunningUnderWine() { return false; }

std::string ReasonText(Reason reason) {
  switch (reason) {
    case Reason::kNoSuchFile:
    case Reason::kNoSuchFolder:
      return platform::SystemErrorText(ENOENT);
    case Reason::kIsADirectory:
      return platform::SystemErrorText(EISDIR);
    case Reason::kAccessDenied:
      return platform::SystemErrorText(EACCES);
  }
  return {};
}

int MissingFolderCode() { return ENOENT; }

bool DecodesSvg() { return true; }

const char* MathLibraryName() { return "libm.so.6"; }

std::string ResultFromChild(const std::function<std::string()>& work) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    const std::string result = work();
    (void)!::write(pipe_fds[1], result.data(), result.size());
    // Skips the exit handlers and buffered output inherited from the test program, which would
    // otherwise run or appear a second time.
    _exit(0);
  }
  // The parent has to give up its own write end, or the read loop would never see the end of the
  // pipe.
  close(pipe_fds[1]);
  std::string result;
  char chunk[512];
  // Reads until the child's end closes, and before waitpid: a child with more output than the pipe
  // holds would block in write while the parent waited for it to exit.
  for (ssize_t n; (n = read(pipe_fds[0], chunk, sizeof chunk)) > 0;) result.append(chunk, n);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

bool KilledBySignal(const std::function<void()>& work, int delay_us, Signal signal) {
  static_assert(static_cast<int>(Signal::kHangup) == SIGHUP &&
                static_cast<int>(Signal::kInterrupt) == SIGINT &&
                static_cast<int>(Signal::kKill) == SIGKILL &&
                static_cast<int>(Signal::kTerminate) == SIGTERM);
  const pid_t child = fork();
  // Without this check a failed fork would lead to kill(-1, ...), which signals every process the
  // user may signal.
  if (child < 0) return false;
  if (child == 0) {
    work();
    _exit(0);
  }
  usleep(static_cast<useconds_t>(delay_us));
  kill(child, static_cast<int>(signal));
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

// POSIX forks the work instead (KilledBySignal).
bool RerunEndedAtRandom(const std::string&, int) { return false; }

bool IsRerunChild() { return false; }

void TellParentReady() {}

int ExitCodeOf(int system_status) {
  return WIFEXITED(system_status) ? WEXITSTATUS(system_status) : -1;
}

// With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
ScopedFileSizeLimit::ScopedFileSizeLimit(uint64_t bytes) {
  old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit{};
  if (getrlimit(RLIMIT_FSIZE, &old_limit) != 0) return;
  old_soft_ = old_limit.rlim_cur;
  old_hard_ = old_limit.rlim_max;
  rlimit small = old_limit;
  // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft one
  // again without privileges.
  small.rlim_cur = bytes;
  set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  if (set_) {
    const rlimit old_limit{old_soft_, old_hard_};
    setrlimit(RLIMIT_FSIZE, &old_limit);
  }
  ::signal(SIGXFSZ, old_handler_);
}

bool RunningAsSuperuser() { return geteuid() == 0; }

bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

std::string MakeUniqueDir(const std::string& pattern) {
  // mkdtemp writes the chosen name over the trailing X characters, so it needs a copy it can
  // change.
  std::string path = pattern;
  return mkdtemp(path.data()) != nullptr ? path : std::string();
}

void SetLastSystemError(int code) { errno = code; }

const char* TempDirVariable() { return "TMPDIR"; }

void SetEnvironment(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

void UnsetEnvironment(const char* name) { unsetenv(name); }

size_t OpenFileCount() {
  // The count includes the descriptor this walk itself opens, so compare two counts rather than
  // reading one alone.
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                           std::filesystem::directory_iterator()));
}

std::string FileIdentity(platform::FileHandle file) {
  struct stat info;
  if (fstat(static_cast<int>(file.value), &info) != 0) return "unknown";
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

double ChildrenCpuSeconds() {
  rusage usage{};
  // Covers only children that have been waited for. User and system time are added, each as
  // seconds plus microseconds: 1 s and 500000 us give 1.5.
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool HasChildProcess() {
  int status = 0;
  // WNOHANG gives 0 for a child still running and its id for one that has ended, which this call
  // then reaps. Only -1 with ECHILD means there is none.
  return waitpid(-1, &status, WNOHANG) >= 0 || errno != ECHILD;
}

int ErrorOf(OutsideCall call) {
  errno = 0;
  long result = 0;
  switch (call) {
    case OutsideCall::kOpenFile:
      result = open("/dev/null", O_RDONLY);
      break;
    case OutsideCall::kMakeSocket:
      result = socket(AF_INET, SOCK_STREAM, 0);
      break;
    case OutsideCall::kFork:
      result = fork();
      if (result == 0) _exit(0);
      break;
    case OutsideCall::kStartProgram: {
      char* const argv[] = {const_cast<char*>("/bin/true"), nullptr};
      // On success execv does not return and the calling process becomes /bin/true, so ask for
      // this case only in a process that may be lost, such as a child.
      result = execv("/bin/true", argv);
      break;
    }
    case OutsideCall::kSignalParent:
      // Signal 0 delivers nothing; it only checks whether the parent may be signalled.
      result = kill(getppid(), 0);
      break;
  }
  return result < 0 ? errno : 0;
}

}  // namespace zel::test_platform
