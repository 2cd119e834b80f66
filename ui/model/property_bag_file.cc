// PropertyBag on disk. A save goes to a temporary file beside the target and is renamed over
// it, so a failed save never destroys the set saved before.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "ui/model/error.h"
#include "ui/model/error_numbers.h"
#include "ui/model/property_bag.h"

namespace zel::ui {
namespace {

[[noreturn]] void IoError(const std::string& path, const std::string& what, int error_code) {
  throw Error(kErrFileIo, kToolkitSource,
              path + ": " + what + ": " + std::generic_category().message(error_code));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Close errors matter on a write: the data may not have reached the disk.
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

std::string ReadText(const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) IoError(path, "cannot open", errno);
  std::string text;
  char chunk[16 * 1024];
  for (;;) {
    ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count == 0) return text;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) IoError(path, "cannot read", errno);
    text.append(chunk, static_cast<size_t>(count));
  }
}

void WriteAll(int fd, std::string_view text, const std::string& path) {
  while (!text.empty()) {
    ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) IoError(path, "cannot write", errno);
    text.remove_prefix(static_cast<size_t>(count));
  }
}

// A new, exclusively created file in the target's directory, so that the final rename stays
// on one file system; mode 0666 lets the umask decide as for any new file.
std::pair<int, std::string> CreateTempBeside(const std::string& path) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    std::string temp = path + suffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, temp};
    if (errno != EEXIST) IoError(path, "cannot create a temporary file", errno);
  }
  IoError(path, "cannot create a temporary file", EEXIST);
}

// Everything goes to the temporary file first; only a complete one replaces the target.
void ReplaceFile(const std::string& path, std::string_view text) {
  auto [fd, temp] = CreateTempBeside(path);
  FileDescriptor file(fd);
  try {
    WriteAll(file.Get(), text, path);
    struct stat old_file;
    if (::stat(path.c_str(), &old_file) == 0) ::fchmod(file.Get(), old_file.st_mode & 07777);
    if (::fsync(file.Get()) != 0) IoError(path, "cannot write", errno);
    if (file.Close() != 0) IoError(path, "cannot write", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) IoError(path, "cannot replace", errno);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

[[noreturn]] void RethrowNamed(const Error& error, const std::string& path) {
  throw Error(error.Number(), error.Source(), path + ": " + error.Description());
}

}  // namespace

void PropertyBag::SaveFile(const std::string& path) const {
  std::string text;
  try {
    text = ToJson() + "\n";
  } catch (const Error& error) {
    RethrowNamed(error, path);
  }
  ReplaceFile(path, text);
}

PropertyBag PropertyBag::LoadFile(const std::string& path) {
  std::string text = ReadText(path);
  try {
    return FromJson(text);
  } catch (const Error& error) {
    RethrowNamed(error, path);
  }
}

}  // namespace zel::ui
