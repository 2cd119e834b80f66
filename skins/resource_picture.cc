#include "skins/resource_picture.h"

#include <errno.h>

#include <algorithm>
#include <string>
#include <utility>

#include "skins/catalogue.h"
#include "skins/resources.h"
#include "ui/model/error.h"

namespace zel::skins {

namespace {

constexpr std::string_view kTempPrefix = "LRP";

}  // namespace

ResourcePictureLoader::ResourcePictureLoader() : ResourcePictureLoader(nullptr, nullptr) {}

ResourcePictureLoader::ResourcePictureLoader(std::shared_ptr<SystemCalls> calls,
                                             ResourceSource source, DenseSkinSource dense)
    : temp_files_(calls ? std::move(calls) : std::make_shared<SystemCalls>()),
      source_(source ? std::move(source)
                     : ResourceSource([](std::string_view type, int id) {
                         return FindSkinResource(type, id);
                       })),
      dense_(std::move(dense)) {
  if (!dense_.densities) dense_.densities = DenseSkinDensities;
  if (!dense_.bytes) {
    dense_.bytes = [](std::string_view type, int id, double density) {
      return FindSkinResource(type, id, density);
    };
  }
}

ui::PicturePtr ResourcePictureLoader::LoadDenseSkinPicture(int16_t id, std::string_view type_name,
                                                           double& density) const {
  const std::vector<double> densities = dense_.densities(type_name, id);
  if (densities.empty()) return nullptr;
  // The least dense drawing at or above the scale, else the densest.
  auto at_least = std::find_if(densities.begin(), densities.end(),
                               [&](double d) { return d >= scale_ - 1e-6; });
  density = at_least != densities.end() ? *at_least : densities.back();
  const double chosen = density;
  return LoadThroughTempFile([&] { return dense_.bytes(type_name, id, chosen); });
}

ui::PicturePtr ResourcePictureLoader::LoadSkinPicture(int16_t id,
                                                      std::string_view type_name) const {
  return LoadThroughTempFile([&] { return source_(type_name, id); });
}

ui::PicturePtr ResourcePictureLoader::LoadBackground(int16_t theme) const {
  std::string_view type_name = ThemeTypeName(theme);
  if (type_name.empty()) return LoadThroughTempFile(nullptr);
  return LoadSkinPicture(kBackgroundId, type_name);
}

void ResourcePictureLoader::RaiseLastError() const {
  int32_t code = temp_files_.Calls().LastError();
  // The caller's failure path supplies the source.
  throw ui::Error(SystemErrorNumber(code), std::string(), ApiErrorText(code));
}

void ResourcePictureLoader::WriteAll(int fd, std::span<const uint8_t> bytes) const {
  SystemCalls& calls = temp_files_.Calls();
  while (!bytes.empty()) {
    ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
    if (written < 0 && calls.LastError() == EINTR) continue;
    if (written <= 0) RaiseLastError();
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
}

ui::PicturePtr ResourcePictureLoader::LoadThroughTempFile(
    const std::function<std::span<const uint8_t>()>& bytes) const {
  SystemCalls& calls = temp_files_.Calls();
  TempFile file;
  auto clean_up = [&]() noexcept {
    if (file.fd >= 0) calls.Close(file.fd);
    temp_files_.DeleteTempFile(file.path);
  };
  try {
    std::span<const uint8_t> data = bytes ? bytes() : std::span<const uint8_t>();
    file = temp_files_.CreateTempFile(kTempPrefix, {});
    // Other readers stay locked out until the bytes are complete.
    if (calls.LockExclusive(file.fd) != 0) RaiseLastError();
    // The creating descriptor is written directly: reopening with O_TRUNC would make the
    // file system flush on close, several times the cost of the whole load.
    WriteAll(file.fd, data);
    if (calls.Close(std::exchange(file.fd, -1)) != 0) RaiseLastError();
    ui::PicturePtr picture = ui::LoadPicture(file.path);
    temp_files_.DeleteTempFile(file.path);
    return picture;
  } catch (const ui::Error& error) {
    clean_up();
    throw ui::Error(error.Number(), ExecutableName() + ".cLoadResPicture", error.Description());
  } catch (...) {
    // Not a toolkit error (out of memory): it has no number to keep, so it goes on as it is,
    // but the file goes all the same.
    clean_up();
    throw;
  }
}

}  // namespace zel::skins
