#include "ui/platform/confinement.h"

#include <errno.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

namespace zel::platform {
namespace {

bool SetLimit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit limit{soft, hard};
  return ::setrlimit(resource, &limit) == 0;
}

#if defined(__x86_64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr uint32_t kArchitecture = 0;  // no filter is known for this machine
#endif

// The calls that reach past the process: files by name, sockets, programs, new processes,
// signals and other processes' memory. A call another architecture's numbering makes (x32,
// or 32-bit calls on a 64-bit kernel) is refused as a whole.
constexpr long kRefused[] = {
#ifdef __NR_open
    __NR_open,
#endif
#ifdef __NR_creat
    __NR_creat,
#endif
#ifdef __NR_access
    __NR_access,
#endif
#ifdef __NR_readlink
    __NR_readlink,
#endif
#ifdef __NR_fork
    __NR_fork,
#endif
#ifdef __NR_vfork
    __NR_vfork,
#endif
#ifdef __NR_mkdir
    __NR_mkdir,
#endif
#ifdef __NR_unlink
    __NR_unlink,
#endif
#ifdef __NR_rename
    __NR_rename,
#endif
#ifdef __NR_link
    __NR_link,
#endif
#ifdef __NR_symlink
    __NR_symlink,
#endif
#ifdef __NR_chmod
    __NR_chmod,
#endif
#ifdef __NR_openat2
    __NR_openat2,
#endif
    __NR_openat,
    __NR_open_by_handle_at,
    __NR_name_to_handle_at,
    __NR_faccessat,
    __NR_faccessat2,
    __NR_readlinkat,
    __NR_statx,
    __NR_mkdirat,
    __NR_mknodat,
    __NR_unlinkat,
    __NR_renameat2,
    __NR_linkat,
    __NR_symlinkat,
    __NR_fchmodat,
    __NR_truncate,
    __NR_socket,
    __NR_socketpair,
    __NR_connect,
    __NR_bind,
    __NR_listen,
    __NR_accept,
    __NR_accept4,
    __NR_execve,
    __NR_execveat,
    __NR_kill,
    __NR_tkill,
    __NR_ptrace,
    __NR_process_vm_readv,
    __NR_process_vm_writev,
    __NR_mount,
    __NR_chroot,
    __NR_setns,
    __NR_unshare,
    __NR_memfd_create,
};

sock_filter Statement(uint16_t code, uint32_t k) { return BPF_STMT(code, k); }
sock_filter Jump(uint16_t code, uint32_t k, uint8_t yes, uint8_t no) {
  return BPF_JUMP(code, k, yes, no);
}

constexpr uint32_t kRefuse = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);

std::vector<sock_filter> Program() {
  std::vector<sock_filter> p;
  p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0));
  p.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
#ifdef __X32_SYSCALL_BIT
  p.push_back(Jump(BPF_JMP | BPF_JGE | BPF_K, __X32_SYSCALL_BIT, 0, 1));
  p.push_back(Statement(BPF_RET | BPF_K, kRefuse));
#endif
  // Threads may be made, processes not: clone3 passes its flags in memory the filter cannot
  // read, so it reports itself missing and the C library falls back to clone, whose flags it
  // can.
  p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1));
  p.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)));
  p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3));
  p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
  p.push_back(Jump(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 1, 0));
  p.push_back(Statement(BPF_RET | BPF_K, kRefuse));
  p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  // A thread may signal a thread of its own process (abort does), not of another.
  p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, __NR_tgkill, 0, 3));
  p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
  p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(::getpid()), 1, 0));
  p.push_back(Statement(BPF_RET | BPF_K, kRefuse));
  p.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  for (long call : kRefused) {
    p.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
    p.push_back(Statement(BPF_RET | BPF_K, kRefuse));
  }
  p.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  return p;
}

}  // namespace

void CloseInheritedDescriptors() {
  if (::close_range(STDERR_FILENO + 1, ~0U, 0) == 0) return;
  // Kernels before 5.9: every number the limit allows.
  const long most = ::sysconf(_SC_OPEN_MAX);
  for (long fd = STDERR_FILENO + 1; fd < most; ++fd) ::close(static_cast<int>(fd));
}

bool LimitResources(const ResourceLimits& limits) {
  // A library's message to a standard error that is a file then fails instead of killing
  // the process.
  ::signal(SIGXFSZ, SIG_IGN);
  bool all = SetLimit(RLIMIT_FSIZE, 0, 0) && SetLimit(RLIMIT_CORE, 0, 0);
  if (limits.cpu_seconds > 0) {
    // The hard limit a second later kills a helper that ignores SIGXCPU.
    all = SetLimit(RLIMIT_CPU, limits.cpu_seconds, limits.cpu_seconds + 1) && all;
  }
  if (limits.address_space_bytes > 0) {
    all = SetLimit(RLIMIT_AS, limits.address_space_bytes, limits.address_space_bytes) && all;
  }
  return all;
}

bool LimitOpenFiles(const ResourceLimits& limits) {
  if (limits.open_files <= 0) return true;
  return SetLimit(RLIMIT_NOFILE, limits.open_files, limits.open_files);
}

bool ForbidReachingOutside() {
  if (kArchitecture == 0) return false;
  std::vector<sock_filter> program = Program();
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

}  // namespace zel::platform
