#include "ui/platform/system_calls.h"

#include <windows.h>

#include <random>

#include "ui/platform/windows/wide_text.h"

namespace zel::platform {
namespace {

HANDLE Native(FileHandle file) { return reinterpret_cast<HANDLE>(file.value); }

FileHandle Wrap(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return FileHandle{};
  return FileHandle{reinterpret_cast<intptr_t>(handle)};
}

std::string RandomHex(size_t digits) {
  static thread_local std::mt19937 generator{std::random_device{}()};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(digits, '0');
  for (char& c : text) c = kHex[generator() % 16];
  return text;
}

// Nobody else may open it, the cache manager keeps it in memory where it can, and the system
// deletes it once the one handle is closed, however the program ends.
constexpr DWORD kShortLivedFile = FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE;

}  // namespace

std::optional<std::string> SystemCalls::TempDir() {
  wchar_t buffer[MAX_PATH + 2] = {};
  const DWORD count = GetTempPathW(MAX_PATH + 2, buffer);
  if (count == 0 || count > MAX_PATH + 1) return std::nullopt;
  std::wstring dir(buffer, count);
  if (dir.size() > 3 && (dir.back() == L'\\' || dir.back() == L'/')) dir.pop_back();
  return Utf8FromWide(dir);
}

// Windows has no file without a name; a file no other handle can open that the system deletes
// when it is closed serves the same end.
FileHandle SystemCalls::OpenNameless(const std::string& dir) {
  const std::string path =
      dir + "\\zel" + std::to_string(GetCurrentProcessId()) + "-" + RandomHex(8) + ".tmp";
  return Wrap(CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                          CREATE_NEW, kShortLivedFile, nullptr));
}

FileHandle SystemCalls::MakeTemp(std::string& path_template) {
  constexpr std::string_view kPlaceholder = "XXXXXX";
  if (path_template.size() < kPlaceholder.size() || !path_template.ends_with(kPlaceholder)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FileHandle{};
  }
  path_template.replace(path_template.size() - kPlaceholder.size(), kPlaceholder.size(),
                        RandomHex(kPlaceholder.size()));
  return Wrap(CreateFileW(WideFromUtf8(path_template).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr));
}

int64_t SystemCalls::Write(FileHandle file, const void* data, size_t size) {
  DWORD written = 0;
  const DWORD chunk = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
  if (!WriteFile(Native(file), data, chunk, &written, nullptr)) return -1;
  return written;
}

int64_t SystemCalls::ReadAt(FileHandle file, void* data, size_t size, uint64_t offset) {
  // ReadFile at an offset moves a synchronous handle's position; it is put back.
  LARGE_INTEGER zero{}, position{};
  if (!SetFilePointerEx(Native(file), zero, &position, FILE_CURRENT)) return -1;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  const DWORD chunk = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
  const bool ok = ReadFile(Native(file), data, chunk, &read, &at);
  const DWORD code = GetLastError();
  SetFilePointerEx(Native(file), position, nullptr, FILE_BEGIN);
  if (!ok && code == ERROR_HANDLE_EOF) return 0;
  if (!ok) {
    SetLastError(code);
    return -1;
  }
  return read;
}

int SystemCalls::Close(FileHandle file) { return CloseHandle(Native(file)) ? 0 : -1; }

int SystemCalls::LockExclusive(FileHandle file) {
  OVERLAPPED whole{};
  return LockFileEx(Native(file), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) ? 0 : -1;
}

int SystemCalls::Unlink(const std::string& path) {
  return DeleteFileW(WideFromUtf8(path).c_str()) ? 0 : -1;
}

int32_t SystemCalls::LastError() { return static_cast<int32_t>(GetLastError()); }

bool NamelessUnsupported(int32_t code) { return code == ERROR_NOT_SUPPORTED; }

}  // namespace zel::platform
