#include "ui/platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "ui/platform/pending_name.h"
#include "ui/platform/process.h"

namespace zel::platform {
namespace {

SystemError ErrorOf(int code) { return SystemError{code, std::generic_category().message(code)}; }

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

// A writer killed before its rename leaves its pending file; the next writer in the folder
// removes every one whose process is gone. A live writer's file, and any file whose name
// only looks alike but belongs to someone else, is left alone.
void RemoveAbandonedPendingFiles(const std::string& target) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  const uid_t me = ::geteuid();
  for (const auto& entry : std::filesystem::directory_iterator(
           folder.empty() ? std::filesystem::path(".") : folder, error)) {
    const std::string name = entry.path().filename().string();
    const std::optional<int64_t> owner = PendingOwner(name);
    if (!owner || ProcessAlive(*owner)) continue;
    struct stat info;
    const std::string path = entry.path().string();
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != me) continue;
    ::unlink(path.c_str());
  }
}

std::string PendingName(const std::string& path, unsigned random) {
  return path + PendingSuffix(random);
}

// A new, exclusively created file in the target's directory, so that the final rename stays
// on one file system; mode 0666 lets the umask decide as for any new file. The descriptor and
// the path, or -1 and the system's code.
std::pair<int, std::string> CreateTempBeside(const std::string& path, int& error) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = PendingName(path, static_cast<unsigned>(random()));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, std::move(temp)};
    if (errno != EEXIST) {
      error = errno;
      return {-1, {}};
    }
  }
  error = EEXIST;
  return {-1, {}};
}

// A file with no name in the target's folder, or -1 where the file system or the kernel has
// none (or anything else fails: the named way is tried then).
int OpenNamelessBeside(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Gives the complete nameless file a pending name, for the rename: 0, or the system's code.
int NamePendingFile(int fd, const std::string& path, std::string& temp) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = PendingName(path, static_cast<unsigned>(random()));
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  temp.clear();  // the name tried last is someone else's, or nobody's
  return error;
}

// Writes, keeps the old file's mode and flushes: 0, or the system's code.
int FillPendingFile(int fd, const std::string& path, std::string_view bytes) {
  int error = WriteAll(fd, bytes);
  struct stat old_file;
  if (error == 0 && ::stat(path.c_str(), &old_file) == 0) {
    ::fchmod(fd, old_file.st_mode & 07777);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  return error;
}

// The complete nameless file, given its pending name in `temp`: 0, the system's code, or -1
// when the file system has no nameless files (or cannot name one), so the named way is left.
int WriteNameless(const std::string& path, std::string_view bytes, std::string& temp) {
  Descriptor file(OpenNamelessBeside(path));
  if (file.Get() < 0) return -1;
  int error = FillPendingFile(file.Get(), path, bytes);
  if (error != 0) return error;
  // Named only once complete, and renamed at once: a kill before leaves nothing at all.
  if (NamePendingFile(file.Get(), path, temp) != 0) return -1;
  if (file.Close() != 0) return errno;
  return 0;
}

// The complete file made under its pending name `temp`: 0, or the system's code.
int WriteNamed(const std::string& path, std::string_view bytes, std::string& temp) {
  int error = 0;
  auto [fd, named] = CreateTempBeside(path, error);
  if (fd < 0) return error;
  temp = std::move(named);
  Descriptor file(fd);
  error = FillPendingFile(file.Get(), path, bytes);
  if (file.Close() != 0 && error == 0) error = errno;
  return error;
}

// The system's code for a failed replacement, or 0.
int ReplaceRegularFile(const std::string& path, std::string_view bytes, PendingFile pending) {
  RemoveAbandonedPendingFiles(path);
  std::string temp;
  int error = pending == PendingFile::kNamed ? -1 : WriteNameless(path, bytes, temp);
  if (error < 0) error = WriteNamed(path, bytes, temp);
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  // Only the file made here goes; the target is never touched.
  if (error != 0 && !temp.empty()) ::unlink(temp.c_str());
  return error;
}

// A device or a FIFO cannot be replaced and must not be removed: it takes the bytes as
// they come. The system's code for a failure, or 0.
int WriteInPlace(const std::string& path, std::string_view bytes) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) return errno;
  int error = WriteAll(file.Get(), bytes);
  if (file.Close() != 0 && error == 0) error = errno;
  return error;
}

std::string LinkTarget(const std::string& path) {
  struct stat link;
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

FileRead Failed(FileRead::Failure failure, int code = 0) {
  FileRead read;
  read.failure = failure;
  if (code != 0) read.error = ErrorOf(code);
  return read;
}

}  // namespace

FileRead ReadFileCapped(const std::string& path, size_t max_bytes) {
  // Opening a FIFO that has no writer blocks until one comes, and a device may have a will of
  // its own: the open must not wait, and only a regular file is read at all.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) return Failed(FileRead::Failure::kOpen, errno);
  struct stat info;
  if (::fstat(file.Get(), &info) != 0) return Failed(FileRead::Failure::kRead, errno);
  if (S_ISDIR(info.st_mode)) return Failed(FileRead::Failure::kRead, EISDIR);
  if (!S_ISREG(info.st_mode)) return Failed(FileRead::Failure::kNotRegular);
  const int flags = ::fcntl(file.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return Failed(FileRead::Failure::kRead, errno);
  }
  if (static_cast<uint64_t>(info.st_size) > max_bytes) return Failed(FileRead::Failure::kTooLarge);
  FileRead read;
  read.bytes.reserve(static_cast<size_t>(info.st_size));
  char chunk[64 * 1024];
  for (;;) {
    ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count == 0) return read;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Failed(FileRead::Failure::kRead, errno);
    // A file that grows while it is read is cut off once it passes the limit.
    if (read.bytes.size() + static_cast<size_t>(count) > max_bytes) {
      return Failed(FileRead::Failure::kTooLarge);
    }
    read.bytes.append(chunk, static_cast<size_t>(count));
  }
}

std::optional<FileWriteFailure> WriteFileWhole(const std::string& path, std::string_view bytes,
                                               PendingFile pending) {
  const std::string target = LinkTarget(path);
  struct stat info;
  if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    const int error = WriteInPlace(path, bytes);
    if (error == 0) return std::nullopt;
    return FileWriteFailure{path, ErrorOf(error)};
  }
  const int error = ReplaceRegularFile(target, bytes, pending);
  if (error == 0) return std::nullopt;
  return FileWriteFailure{target, ErrorOf(error)};
}

bool SameFile(const std::string& a, const std::string& b) {
  const std::optional<FileIdentity> first = IdentityOf(a);
  return first && first == IdentityOf(b);
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

}  // namespace zel::platform
