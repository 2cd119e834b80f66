// The helper program's end of the socket the host started it with (its standard input), and
// its way out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zel::platform {

// Reads exactly `data.size()` bytes from the host; false when the host closed its end first.
bool ReadFromHost(std::span<uint8_t> data);

// Writes all of `data` to the host, or as much as it takes before it goes away (no SIGPIPE).
void WriteToHost(std::span<const uint8_t> data);

// Ends the helper at once with status 0: no exit handler runs (one might want a file, which
// the helper may no longer open) and nothing is flushed.
[[noreturn]] void EndHelper();

}  // namespace zel::platform
