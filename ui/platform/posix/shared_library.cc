/*
 * Loads shared libraries and finds their symbols through the dynamic loader.
 */
#include "ui/platform/shared_library.h"

#include <dlfcn.h>

namespace zel::platform {

std::optional<SharedLibrary> SharedLibrary::Open(const char* file) {
  // RTLD_NOW makes unresolved functions fail here, not at their first call.
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  return SharedLibrary(handle);
}

void* SharedLibrary::Find(const char* name) const { return dlsym(handle_, name); }

std::optional<std::string> LastLoadError() {
  // dlerror clears what it returns, so asking twice loses the message.
  const char* why = dlerror();
  if (why == nullptr) return std::nullopt;
  return std::string(why);
}

}  // namespace zel::platform
