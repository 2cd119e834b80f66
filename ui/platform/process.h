// What the running process is and what it was started with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/platform/system_error.h"

namespace zel::platform {

// The running program's file name without its extension.
std::string ExecutableName();

// The value of the environment variable `name`, or nothing when it is unset.
std::optional<std::string> EnvironmentValue(const char* name);

// The running process's id.
int64_t CurrentProcessId();

// Whether a process with id `pid` exists right now (perhaps one the caller may not signal).
bool ProcessAlive(int64_t pid);

// Why standard output cannot take a byte (it was closed before the program started), or
// nothing when it is open.
std::optional<SystemError> StandardOutputClosed();

}  // namespace zel::platform
