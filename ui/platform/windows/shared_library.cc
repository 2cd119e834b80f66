#include "ui/platform/shared_library.h"

#include <windows.h>

#include "ui/platform/system_error.h"
#include "ui/platform/windows/wide_text.h"

namespace zel::platform {
namespace {

// As dlerror(): the reason is told once, to the thread that failed.
thread_local DWORD pending_failure = 0;

}  // namespace

std::optional<SharedLibrary> SharedLibrary::Open(const char* file) {
  HMODULE module = LoadLibraryW(WideFromUtf8(file).c_str());
  if (module == nullptr) {
    pending_failure = GetLastError();
    return std::nullopt;
  }
  return SharedLibrary(reinterpret_cast<void*>(module));
}

void* SharedLibrary::Find(const char* name) const {
  FARPROC address = GetProcAddress(static_cast<HMODULE>(handle_), name);
  if (address == nullptr) pending_failure = GetLastError();
  return reinterpret_cast<void*>(address);
}

std::optional<std::string> LastLoadError() {
  if (pending_failure == 0) return std::nullopt;
  const DWORD code = pending_failure;
  pending_failure = 0;
  std::string text = SystemErrorText(static_cast<int32_t>(code));
  return text.empty() ? "system error " + std::to_string(code) : text;
}

}  // namespace zel::platform
