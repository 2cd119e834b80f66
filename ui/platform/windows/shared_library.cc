#include "ui/platform/shared_library.h"

#include <windows.h>

#include <string>

#include "ui/platform/system_error.h"
#include "ui/platform/windows/wide_text.h"

namespace zel::platform {
namespace {

// As dlerror(): the reason is told once, to the thread that failed, naming the library or
// the entry that was not found.
thread_local DWORD pending_failure = 0;
thread_local std::string pending_subject;

void Fail(const char* subject) {
  pending_failure = GetLastError();
  pending_subject = subject;
}

}  // namespace

std::optional<SharedLibrary> SharedLibrary::Open(const char* file) {
  HMODULE module = LoadLibraryW(WideFromUtf8(file).c_str());
  if (module == nullptr) {
    Fail(file);
    return std::nullopt;
  }
  return SharedLibrary(reinterpret_cast<void*>(module));
}

void* SharedLibrary::Find(const char* name) const {
  FARPROC address = GetProcAddress(static_cast<HMODULE>(handle_), name);
  if (address == nullptr) Fail(name);
  return reinterpret_cast<void*>(address);
}

std::optional<std::string> LastLoadError() {
  if (pending_failure == 0) return std::nullopt;
  const DWORD code = pending_failure;
  pending_failure = 0;
  const std::string text = SystemErrorText(static_cast<int32_t>(code));
  return pending_subject + ": " + (text.empty() ? "system error " + std::to_string(code) : text);
}

}  // namespace zel::platform
