// The name a whole-file write gives its file while it is being written, where the system has
// no nameless files: "<target>.~zel<pid>-<8 hex digits>.tmp". The same names on every system,
// so that the writer's pid can be read back and a file whose writer is gone be removed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel::platform {

// The suffix a pending file of this process takes after its target's name.
std::string PendingSuffix(unsigned random);

// The writer's pid in a pending name, or nothing when `name` is no such name.
std::optional<int64_t> PendingOwner(std::string_view name);

}  // namespace zel::platform
