#include "ui/platform/whole_file.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

#include "ui/platform/pending_name.h"
#include "ui/platform/process.h"
#include "ui/platform/windows/wide_text.h"

namespace zel::platform {
namespace {

SystemError ErrorOf(DWORD code) {
  return SystemError{static_cast<int32_t>(code), SystemErrorText(static_cast<int32_t>(code))};
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (IsOpen()) CloseHandle(handle_);
  }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // Close errors matter on a write: the data may not have reached the disk.
  DWORD Close() {
    return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) ? 0 : GetLastError();
  }

 private:
  HANDLE handle_;
};

// Opens to ask what a path is, following links, without reading it or keeping anyone out; a
// folder opens too.
HANDLE OpenToQuery(const std::wstring& path) {
  return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The system's code for a failed write, or 0 once every byte is written.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD count = 0;
    if (!WriteFile(file, bytes.data(), chunk, &count, nullptr)) return GetLastError();
    if (count == 0) return ERROR_WRITE_FAULT;
    bytes.remove_prefix(count);
  }
  return 0;
}

// ERROR_DIRECTORY_NOT_SUPPORTED, which MinGW's headers lack: a folder is no file to read.
constexpr DWORD kDirectoryNotSupported = 336;

// A writer killed before its rename leaves its pending file; the next writer in the folder
// removes every one whose process is gone.
void RemoveAbandonedPendingFiles(const std::filesystem::path& target) {
  std::error_code error;
  const std::filesystem::path folder = target.parent_path();
  for (const auto& entry : std::filesystem::directory_iterator(
           folder.empty() ? std::filesystem::path(".") : folder, error)) {
    const std::optional<int64_t> owner =
        PendingOwner(Utf8FromWide(entry.path().filename().wstring()));
    if (!owner || ProcessAlive(*owner) || !entry.is_regular_file(error)) continue;
    DeleteFileW(entry.path().c_str());
  }
}

std::wstring PendingName(const std::wstring& path) {
  static thread_local std::mt19937 generator{std::random_device{}()};
  return path + WideFromUtf8(PendingSuffix(static_cast<unsigned>(generator())));
}

// The complete, flushed file under a new pending name beside `path`: 0, or the system's code.
DWORD WritePending(const std::wstring& path, std::string_view bytes, std::wstring& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = PendingName(path);
    Handle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) {
      const DWORD code = GetLastError();
      if (code == ERROR_FILE_EXISTS) continue;
      temp.clear();
      return code;
    }
    DWORD error = WriteAll(file.Get(), bytes);
    if (error == 0 && !FlushFileBuffers(file.Get())) error = GetLastError();
    const DWORD closed = file.Close();
    return error != 0 ? error : closed;
  }
  temp.clear();
  return ERROR_FILE_EXISTS;
}

// The pending file takes the target's place in one step. ReplaceFileW keeps the old file's
// attributes and security; a new target is simply moved into place.
DWORD PutInPlace(const std::wstring& temp, const std::wstring& target, bool exists) {
  if (exists && ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                             nullptr, nullptr)) {
    return 0;
  }
  if (MoveFileExW(temp.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return GetLastError();
}

DWORD ReplaceRegularFile(const std::wstring& target, std::string_view bytes, bool exists) {
  RemoveAbandonedPendingFiles(target);
  std::wstring temp;
  DWORD error = WritePending(target, bytes, temp);
  if (error == 0) error = PutInPlace(temp, target, exists);
  // Only the file made here goes; the target is never touched.
  if (error != 0 && !temp.empty()) DeleteFileW(temp.c_str());
  return error;
}

// A device (NUL, CON) or a pipe cannot be replaced: it takes the bytes as they come.
DWORD WriteInPlace(const std::wstring& path, std::string_view bytes) {
  Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return GetLastError();
  const DWORD error = WriteAll(file.Get(), bytes);
  const DWORD closed = file.Close();
  return error != 0 ? error : closed;
}

// The file a symbolic link names, so that the link stays a link; any other path as it is.
std::wstring LinkTarget(const std::wstring& path, HANDLE opened) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return path;
  }
  std::wstring final_path(MAX_PATH, L'\0');
  DWORD count = GetFinalPathNameByHandleW(opened, final_path.data(),
                                          static_cast<DWORD>(final_path.size()), 0);
  if (count >= final_path.size()) {
    final_path.resize(count + 1);
    count = GetFinalPathNameByHandleW(opened, final_path.data(),
                                      static_cast<DWORD>(final_path.size()), 0);
  }
  if (count == 0 || count >= final_path.size()) return path;
  final_path.resize(count);
  return final_path;
}

FileRead Failed(FileRead::Failure failure, DWORD code = 0) {
  FileRead read;
  read.failure = failure;
  if (code != 0) read.error = ErrorOf(code);
  return read;
}

}  // namespace

FileRead ReadFileCapped(const std::string& path, size_t max_bytes) {
  Handle file(CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.IsOpen()) return Failed(FileRead::Failure::kOpen, GetLastError());
  // Only a file on a disk is read: a console, a pipe or a device may never end.
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return Failed(FileRead::Failure::kNotRegular);
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file.Get(), &info)) {
    return Failed(FileRead::Failure::kRead, GetLastError());
  }
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    return Failed(FileRead::Failure::kRead, kDirectoryNotSupported);
  }
  const uint64_t size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > max_bytes) return Failed(FileRead::Failure::kTooLarge);
  FileRead read;
  read.bytes.reserve(static_cast<size_t>(size));
  char chunk[64 * 1024];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(file.Get(), chunk, sizeof chunk, &count, nullptr)) {
      return Failed(FileRead::Failure::kRead, GetLastError());
    }
    if (count == 0) return read;
    // A file that grows while it is read is cut off once it passes the limit.
    if (read.bytes.size() + count > max_bytes) return Failed(FileRead::Failure::kTooLarge);
    read.bytes.append(chunk, count);
  }
}

std::optional<FileWriteFailure> WriteFileWhole(const std::string& path, std::string_view bytes,
                                               PendingFile) {
  // Windows has no nameless files: every replacement waits under a pending name.
  const std::wstring wide = WideFromUtf8(path);
  Handle existing(OpenToQuery(wide));
  if (existing.IsOpen() && GetFileType(existing.Get()) != FILE_TYPE_DISK) {
    existing.Close();
    const DWORD error = WriteInPlace(wide, bytes);
    if (error == 0) return std::nullopt;
    return FileWriteFailure{path, ErrorOf(error)};
  }
  // A folder is never replaced by a file (Wine's MoveFileExW would replace an empty one): it is
  // refused as Windows refuses opening a folder to write.
  BY_HANDLE_FILE_INFORMATION info{};
  if (existing.IsOpen() && GetFileInformationByHandle(existing.Get(), &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return FileWriteFailure{path, ErrorOf(ERROR_ACCESS_DENIED)};
  }
  const std::wstring target = existing.IsOpen() ? LinkTarget(wide, existing.Get()) : wide;
  const bool exists = existing.IsOpen();
  existing.Close();
  const DWORD error = ReplaceRegularFile(target, bytes, exists);
  if (error == 0) return std::nullopt;
  return FileWriteFailure{Utf8FromWide(target), ErrorOf(error)};
}

bool SameFile(const std::string& a, const std::string& b) {
  const std::optional<FileIdentity> first = IdentityOf(a);
  return first && first == IdentityOf(b);
}

// The volume's serial number and the file's index: what every spelling of one file shares.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
  Handle file(OpenToQuery(WideFromUtf8(path)));
  if (!file.IsOpen()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file.Get(), &info)) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber,
                      (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace zel::platform
