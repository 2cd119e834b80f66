#include "ui/data/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include "ui/data/error.h"

namespace zel::ui {
namespace {

[[noreturn]] void IoError(const char* source, const std::string& path, const std::string& what,
                          int error_code) {
  throw Error(kErrFileIo, source,
              path + ": " + what + ": " + std::generic_category().message(error_code));
}

[[noreturn]] void TooLarge(const char* source, const std::string& path, const std::string& kind) {
  throw Error(kErrFileIo, source, path + ": the " + kind + " is larger than the 16 MiB limit");
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Close errors matter on a write: the data may not have reached the disk.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

// The system's code for a failed write, or 0 once every byte is written.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    if (count == 0) return EIO;
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  return 0;
}

// A new, exclusively created file in the target's directory, so that the final rename stays
// on one file system; mode 0666 lets the umask decide as for any new file.
std::pair<int, std::string> CreateTempBeside(const std::string& path, const char* source) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    std::string temp = path + suffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, std::move(temp)};
    if (errno != EEXIST) IoError(source, path, "cannot write", errno);
  }
  IoError(source, path, "cannot write", EEXIST);
}

void ReplaceRegularFile(const std::string& path, std::string_view bytes, const char* source) {
  auto [fd, temp] = CreateTempBeside(path, source);
  Descriptor file(fd);
  int error = WriteAll(file.Get(), bytes);
  struct stat old_file;
  if (error == 0 && ::stat(path.c_str(), &old_file) == 0) {
    ::fchmod(file.Get(), old_file.st_mode & 07777);
  }
  if (error == 0 && ::fsync(file.Get()) != 0) error = errno;
  if (file.Close() != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    // Only the file made here goes; the target is never touched.
    ::unlink(temp.c_str());
    IoError(source, path, "cannot write", error);
  }
}

// A device or a FIFO cannot be replaced and must not be removed: it takes the bytes as
// they come.
void WriteInPlace(const std::string& path, std::string_view bytes, const char* source) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) IoError(source, path, "cannot write", errno);
  int error = WriteAll(file.Get(), bytes);
  if (file.Close() != 0 && error == 0) error = errno;
  if (error != 0) IoError(source, path, "cannot write", error);
}

// A symbolic link to a regular file is followed, so the link stays a link.
std::string LinkTarget(const std::string& path) {
  struct stat link;
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::string_view what, const char* source) {
  const std::string kind(what);
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) IoError(source, path, "cannot open the " + kind, errno);
  struct stat info;
  const bool regular = ::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode);
  if (regular && static_cast<uint64_t>(info.st_size) > kMaxInputBytes) {
    TooLarge(source, path, kind);
  }
  std::string text;
  if (regular) text.reserve(static_cast<size_t>(info.st_size));
  char chunk[64 * 1024];
  for (;;) {
    ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count == 0) return text;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) IoError(source, path, "cannot read the " + kind, errno);
    // A stream has no size to ask beforehand, so it is cut off once it passes the limit.
    if (text.size() + static_cast<size_t>(count) > kMaxInputBytes) {
      TooLarge(source, path, kind);
    }
    text.append(chunk, static_cast<size_t>(count));
  }
}

void WriteWholeFile(const std::string& path, std::string_view bytes, const char* source) {
  const std::string target = LinkTarget(path);
  struct stat info;
  if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    WriteInPlace(path, bytes, source);
    return;
  }
  try {
    ReplaceRegularFile(target, bytes, source);
  } catch (const Error& error) {
    if (target == path) throw;
    throw Error(error.Number(), error.Source(), path + " -> " + error.Description());
  }
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace zel::ui
