#include "ui/platform/system_error.h"

#include <windows.h>

#include "ui/platform/windows/wide_text.h"

namespace zel::platform {

int32_t LastSystemError() { return static_cast<int32_t>(GetLastError()); }

std::string SystemErrorText(int32_t code) {
  wchar_t* buffer = nullptr;
  const DWORD count = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (count == 0 || buffer == nullptr) return {};
  std::wstring text(buffer, count);
  LocalFree(buffer);
  // The system's messages end in a line break, which the POSIX side never adds.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  return Utf8FromWide(text);
}

// Win32 calls are never interrupted by a signal.
bool Interrupted(int32_t) { return false; }

}  // namespace zel::platform
