#include "ui/platform/helper_process.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/auxv.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace zel::platform {
namespace {

using Clock = std::chrono::steady_clock;

std::string ErrnoText(const char* what, int code) {
  return std::string(what) + ": " + std::generic_category().message(code);
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(); }
  int get() const { return fd_; }
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// posix_spawn's attributes and file actions, freed however the start goes.
struct SpawnSetup {
  SpawnSetup() {
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
};

// The child starts with every signal at its default and none blocked, whatever the host set.
int Spawn(const std::string& program, int child_end, const std::vector<std::string>& environment,
          bool keep_standard_error, pid_t& pid) {
  SpawnSetup setup;
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawn_file_actions_adddup2(&setup.actions, child_end, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (!keep_standard_error) {
    posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  return posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(),
                     envp.data());
}

// Feeds the request and gathers the reply until the helper closes its end, the reply grows
// past `max_reply`, or the deadline passes. Returns the end to report, or nothing for "it
// closed its end".
std::optional<HelperRun::End> Exchange(int socket, std::span<const uint8_t> request,
                                       Clock::time_point deadline, size_t max_reply,
                                       std::vector<uint8_t>& reply) {
  size_t sent = 0;
  uint8_t chunk[1 << 16];
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return HelperRun::End::kTimedOut;
    pollfd watch{socket, static_cast<short>(POLLIN | (sent < request.size() ? POLLOUT : 0)), 0};
    const int ready = ::poll(&watch, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;  // the deadline is checked above
    if (sent < request.size() && (watch.revents & (POLLOUT | POLLERR))) {
      const ssize_t n =
          ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) sent += static_cast<size_t>(n);
      if (n < 0 && errno != EAGAIN && errno != EINTR) sent = request.size();  // it went away
      if (sent == request.size()) ::shutdown(socket, SHUT_WR);
    }
    if (watch.revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t n = ::recv(socket, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return std::nullopt;
      if (n > 0) {
        if (reply.size() + static_cast<size_t>(n) > max_reply) {
          return HelperRun::End::kReplyTooLarge;
        }
        reply.insert(reply.end(), chunk, chunk + n);
      }
    }
  }
}

// Waits for `pid` alone. A helper that closed its socket but lives on is killed at the
// deadline. ECHILD means the system reaped it already (the host ignores SIGCHLD).
void Reap(pid_t pid, Clock::time_point deadline, HelperRun& run) {
  bool killed = run.end != HelperRun::End::kExited;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, killed ? 0 : WNOHANG);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) {
      if (run.end == HelperRun::End::kExited) run.end = HelperRun::End::kUnreaped;
      return;
    }
    if (done == pid) {
      if (run.end != HelperRun::End::kExited) return;  // killed by us: the end is known
      if (WIFSIGNALED(status)) {
        run.code = WTERMSIG(status);
        run.end = run.code == SIGXCPU ? HelperRun::End::kCpuLimit : HelperRun::End::kSignalled;
      } else {
        run.code = WEXITSTATUS(status);
      }
      return;
    }
    if (Clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      killed = true;
      run.end = HelperRun::End::kTimedOut;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

}  // namespace

bool IsRunnableFile(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

bool HelperProcessesSupported() { return true; }

HelperRun RunHelper(const std::string& program, std::span<const uint8_t> request,
                    const std::vector<std::string>& environment, int time_limit_ms,
                    size_t max_reply_bytes, bool keep_standard_error) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(time_limit_ms);
  HelperRun run;
  int pair[2];
  // Close-on-exec from the start: a helper another thread starts meanwhile must not hold
  // this one's socket, or its end would never be seen.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    run.failure = ErrnoText("socketpair", errno);
    return run;
  }
  Descriptor host_end(pair[0]);
  Descriptor child_end(pair[1]);
  pid_t pid = 0;
  if (const int code = Spawn(program, child_end.get(), environment, keep_standard_error, pid)) {
    run.failure = ErrnoText(program.c_str(), code);
    return run;
  }
  child_end.Reset();
  run.end = HelperRun::End::kExited;
  if (std::optional<HelperRun::End> cut =
          Exchange(host_end.get(), request, deadline, max_reply_bytes, run.reply)) {
    ::kill(pid, SIGKILL);
    run.end = *cut;
  }
  host_end.Reset();
  Reap(pid, deadline, run);
  return run;
}

std::optional<std::string> ModuleDirectory(const void* address) {
  Dl_info module{}, program{};
  if (::dladdr(address, &module) == 0 || module.dli_fname == nullptr) return std::nullopt;
  // The loader names the executable as it was started (perhaps a bare name found on PATH),
  // so the executable is found through the kernel instead.
  const void* program_headers = reinterpret_cast<const void*>(::getauxval(AT_PHDR));
  const bool in_executable =
      ::dladdr(program_headers, &program) != 0 && program.dli_fbase == module.dli_fbase;
  std::error_code error;
  const std::filesystem::path file = in_executable
                                         ? std::filesystem::read_symlink("/proc/self/exe", error)
                                         : std::filesystem::canonical(module.dli_fname, error);
  if (error || file.empty()) return std::nullopt;
  return file.parent_path().string();
}

}  // namespace zel::platform
