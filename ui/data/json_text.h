// What is wrong with a JSON text, told before it is parsed into values, for every file the
// tools read as JSON (designs, saved property sets, ribbon files); and input echoed safely.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel::ui {

// No file the tools read nests deeper than a few levels; anything past this is refused
// before a single value is built for it.
inline constexpr int kMaxJsonDepth = 64;

// Nothing when `text` is valid JSON nested at most kMaxJsonDepth levels; otherwise "not valid
// JSON at line L, column C: <reason>" or "nested deeper than 64 levels at line L, column C".
// The text itself is never echoed.
std::optional<std::string> JsonTextProblem(std::string_view text);

// "line L, column C" of the byte at `offset` (0-based), counting columns in bytes from 1.
std::string LineAndColumn(std::string_view text, size_t offset);

// `text` as an error message may echo it: cut to its first 40 bytes (saying how long it was)
// and with every control character written \xHH, so that no input can flood or drive the
// terminal the message goes to.
std::string EchoText(std::string_view text);

}  // namespace zel::ui
