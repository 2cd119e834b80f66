#include "skins/temp_files.h"

#include <utility>

#include "ui/data/error.h"
#include "ui/platform/process.h"
#include "ui/platform/system_error.h"

namespace zel::skins {

namespace {

// The platform keeps no more of a temporary-file prefix than this.
constexpr size_t kPrefixKept = 3;
constexpr std::string_view kUniqueSuffix = "XXXXXX";

}  // namespace

std::string ApiErrorText(int32_t code) { return platform::SystemErrorText(code); }

TempFiles::TempFiles(std::shared_ptr<platform::SystemCalls> calls) : calls_(std::move(calls)) {}

void TempFiles::RaiseLastError() const {
  int32_t code = calls_->LastError();
  throw ui::Error(SystemErrorNumber(code), platform::ExecutableName() + ".cAniCursor",
                  ApiErrorText(code));
}

std::string TempFiles::GetTempDir() const {
  std::optional<std::string> dir = calls_->TempDir();
  if (!dir) RaiseLastError();
  return *std::move(dir);
}

TempFile TempFiles::CreateTempFile(std::string_view prefix, std::string_view dir) const {
  std::string path = dir.empty() ? GetTempDir() : std::string(dir);
  if (path.empty() || path.back() != '/') path += '/';
  path += prefix.substr(0, kPrefixKept);
  path += kUniqueSuffix;
  // Judged by the call's own result: errno is only meaningful once the call has failed, and
  // a stale code left by an earlier call must not turn a created file into an error.
  const platform::FileHandle file = calls_->MakeTemp(path);
  if (!file.IsOpen()) RaiseLastError();
  return TempFile{std::move(path), file};
}

platform::FileHandle TempFiles::OpenUnnamedTempFile(std::string_view prefix,
                                                    std::string_view dir) const {
  const std::string where = dir.empty() ? GetTempDir() : std::string(dir);
  const platform::FileHandle nameless = calls_->OpenNameless(where);
  if (nameless.IsOpen()) return nameless;
  const int32_t code = calls_->LastError();
  // Only "this file system or kernel cannot" falls back; a missing, unwritable or full
  // directory is the failure to report.
  if (!platform::NamelessUnsupported(code)) RaiseLastError();
  TempFile file = CreateTempFile(prefix, where);
  DeleteTempFile(file.path);
  return file.file;
}

std::string TempFiles::GetTempFile(std::string_view prefix, std::string_view dir) const {
  TempFile file = CreateTempFile(prefix, dir);
  calls_->Close(file.file);
  return std::move(file.path);
}

void TempFiles::DeleteTempFile(const std::string& path) const noexcept {
  if (!path.empty()) calls_->Unlink(path);
}

}  // namespace zel::skins
