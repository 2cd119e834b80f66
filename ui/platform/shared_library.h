// Libraries loaded while the program runs rather than linked, so that a program pays for one
// only once it is needed.
#pragma once

#include <optional>
#include <string>

namespace zel::platform {

// A library loaded with its own names kept to itself and every name bound at once. Never
// unloaded: the libraries loaded this way keep threads and registrations of their own.
class SharedLibrary {
 public:
  // Nothing when `file` cannot be loaded; LastLoadError() says why.
  static std::optional<SharedLibrary> Open(const char* file);

  // The address of `name` in the library or the libraries it depends on, or nullptr (and
  // LastLoadError() says why).
  void* Find(const char* name) const;

  // A function of the library, of the type the caller knows it to have.
  template <class Function>
  Function FindFunction(const char* name) const {
    return reinterpret_cast<Function>(Find(name));
  }

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}

  void* handle_;
};

// The loader's reason for the last failed Open or Find of this thread, once: nothing when
// there is none to tell.
std::optional<std::string> LastLoadError();

}  // namespace zel::platform
