/*
 * Wraps the platform's file calls and turns their failure results into Error exceptions under
 * kErrFileIo. Messages begin with the path, and the system's reason is added where there is one.
 */
#include "ui/data/file_io.h"

#include <optional>
#include <utility>

#include "ui/data/error.h"
#include "ui/platform/whole_file.h"

namespace zel::ui {
namespace {

[[noreturn]] void IoError(const char* source, const std::string& path, const std::string& what,
                          const platform::SystemError& error) {
  throw Error(kErrFileIo, source, path + ": " + what + ": " + error.text);
}

[[noreturn]] void TooLarge(const char* source, const std::string& path, const std::string& kind) {
  // The limit is spelled out in the text, so it must change together with kMaxInputBytes.
  throw Error(kErrFileIo, source, path + ": the " + kind + " is larger than the 16 MiB limit");
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::string_view what, const char* source) {
  const std::string kind(what);
  platform::FileRead read = platform::ReadFileCapped(path, kMaxInputBytes);
  // Each case returns or throws except kTooLarge, which breaks out to the throw after the switch.
  // IoError never returns, so no case falls into the next.
  switch (read.failure) {
    case platform::FileRead::Failure::kNone:
      // A member of a local is not moved implicitly on return; without the move, up to 16 MiB
      // would be copied.
      return std::move(read.bytes);
    case platform::FileRead::Failure::kOpen:
      IoError(source, path, "cannot open the " + kind, read.error);
    case platform::FileRead::Failure::kRead:
      IoError(source, path, "cannot read the " + kind, read.error);
    case platform::FileRead::Failure::kNotRegular:
      throw Error(kErrFileIo, source,
                  path + ": cannot open the " + kind +
                      ": it is not a regular file (a FIFO, a device or a socket)");
    case platform::FileRead::Failure::kTooLarge:
      break;
  }
  TooLarge(source, path, kind);
}

void WriteWholeFile(const std::string& path, std::string_view bytes, const char* source) {
  const std::optional<platform::FileWriteFailure> failure = platform::WriteFileWhole(path, bytes);
  if (!failure) return;
  // A link's target is named after the link, so the message shows both.
  const std::string prefix = failure->path == path ? "" : path + " -> ";
  IoError(source, prefix + failure->path, "cannot write", failure->error);
}

bool SameFile(const std::string& a, const std::string& b) { return platform::SameFile(a, b); }

}  // namespace zel::ui
