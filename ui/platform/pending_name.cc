/*
 * Builds and parses the suffix that marks a file still being written. PendingSuffix sets this
 * process's pid and a random number between two fixed marks, and PendingOwner undoes that, so a
 * change to one needs the same change in the other.
 */
#include "ui/platform/pending_name.h"

#include <cctype>
#include <cstdio>

#include "ui/platform/process.h"

namespace zel::platform {
namespace {

constexpr std::string_view kPendingMark = ".~zel";
constexpr std::string_view kPendingEnd = ".tmp";

}  // namespace

std::string PendingSuffix(unsigned random) {
  char suffix[48];
  std::snprintf(suffix, sizeof suffix, "%.*s%lld-%08x%.*s", static_cast<int>(kPendingMark.size()),
                kPendingMark.data(), static_cast<long long>(CurrentProcessId()), random,
                static_cast<int>(kPendingEnd.size()), kPendingEnd.data());
  return suffix;
}

std::optional<int64_t> PendingOwner(std::string_view name) {
  // The last mark counts, so a target whose own name contains the mark still parses.
  const size_t mark = name.rfind(kPendingMark);
  if (mark == std::string_view::npos || mark == 0 || !name.ends_with(kPendingEnd)) {
    return std::nullopt;
  }
  std::string_view tail = name.substr(mark + kPendingMark.size());
  tail.remove_suffix(kPendingEnd.size());
  const size_t dash = tail.find('-');
  // For "1234-0012abcd" the dash is at 4 and 13 - 4 = 9, the dash plus eight hex digits. Ten pid
  // digits at most cannot overflow the sum below.
  if (dash == 0 || dash == std::string_view::npos || dash > 10 || tail.size() - dash != 9) {
    return std::nullopt;
  }
  int64_t pid = 0;
  for (char c : tail.substr(0, dash)) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  for (char c : tail.substr(dash + 1)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  return pid;
}

}  // namespace zel::platform
