// What a helper program does to itself before it touches its input, so that a hostile input
// cannot reach past the one job: resource limits, no descriptors but its own three, and no
// way to open, connect or start anything.
#pragma once

#include <cstdint>

namespace zel::platform {

struct ResourceLimits {
  uint64_t address_space_bytes = 0;  // 0 leaves the address space unlimited
  int cpu_seconds = 0;               // all threads together; SIGXCPU past it
  int open_files = 0;                // descriptors below this number only
};

// Closes every descriptor above standard error.
void CloseInheritedDescriptors();

// The address space and CPU time of `limits`, no file written (RLIMIT_FSIZE 0: a write to a
// file fails, SIGXFSZ is ignored) and no core dump. False when the system refused one.
bool LimitResources(const ResourceLimits& limits);

// RLIMIT_NOFILE of `limits`, set once the libraries are loaded. False when refused.
bool LimitOpenFiles(const ResourceLimits& limits);

// From now on every call that opens a file, makes or connects a socket, starts a program,
// forks, or signals another process fails with EPERM (the process goes on, so a library's
// lookup of a file merely fails). False when the system has no such filter (some containers
// forbid them): the process then runs with the limits alone.
bool ForbidReachingOutside();

}  // namespace zel::platform
