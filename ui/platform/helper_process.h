// Helper programs of our own that do one risky job apart from the host (decoding a picture
// from outside), so that whatever the job does to its process (a crash, an abort, a loop
// without end, memory without end) stays there. The host hands the job over a descriptor,
// reads one reply, and never waits past a deadline: at it the helper is killed and reaped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zel::platform {

struct HelperRun {
  enum class End {
    kExited,         // `code` is its exit status
    kSignalled,      // `code` is the signal that stopped it
    kCpuLimit,       // stopped for using more processor time than its limit
    kTimedOut,       // killed at the deadline
    kReplyTooLarge,  // killed: it sent more than the caller can take
    kUnreaped,       // its end is unknown: the host ignores SIGCHLD, so the system reaped it
    kNotStarted,     // `failure` says why
  };
  End end = End::kNotStarted;
  int code = 0;
  std::vector<uint8_t> reply;  // everything it sent before it ended
  std::string failure;
};

// Whether `path` is a file this process may run.
bool IsRunnableFile(const std::string& path);

// Whether this system runs helper programs at all; where it does not, RunHelper fails each
// time and callers do in process what is safe to do there.
bool HelperProcessesSupported();

// Runs `program` with no arguments and only `environment` ("NAME=value" each). Its standard
// input is a socket: the helper reads `request` from it and writes its reply back on it.
// Every other descriptor of the host stays out of it, and its standard output and error go
// nowhere, but for standard error when `keep_standard_error`. Returns once the helper ended
// and was reaped, or was killed at `time_limit_ms` (from the start) and reaped. Writing to a
// helper that went away raises no SIGPIPE, and only the helper's own pid is waited for.
HelperRun RunHelper(const std::string& program, std::span<const uint8_t> request,
                    const std::vector<std::string>& environment, int time_limit_ms,
                    size_t max_reply_bytes, bool keep_standard_error);

// The folder of the module holding `address`: the shared library when the code was linked
// into one, else the executable. Nothing when the system cannot tell.
std::optional<std::string> ModuleDirectory(const void* address);

}  // namespace zel::platform
