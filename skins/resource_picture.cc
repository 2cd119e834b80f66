#include "skins/resource_picture.h"

#include <errno.h>

#include <algorithm>
#include <string>
#include <utility>

#include "skins/catalogue.h"
#include "skins/resources.h"
#include "ui/data/error.h"

namespace zel::skins {

namespace {

constexpr std::string_view kTempPrefix = "LRP";

}  // namespace

ResourcePictureLoader::ResourcePictureLoader() : ResourcePictureLoader(nullptr, nullptr) {}

ResourcePictureLoader::ResourcePictureLoader(std::shared_ptr<SystemCalls> calls,
                                             ResourceSource source, DenseSkinSource dense)
    : temp_files_(calls ? std::move(calls) : std::make_shared<SystemCalls>()),
      source_(source ? std::move(source) : ResourceSource([](std::string_view type, int id) {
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
  ui::PicturePtr one = LoadSkinPicture(kBackgroundId, type_name);
  if (scale_ == 1) return one;
  // The denser drawing, when there is one; without it (or when it fails to load) the 1x
  // picture is resampled where it is drawn, as before.
  double density = 0;
  ui::PicturePtr dense;
  try {
    dense = LoadDenseSkinPicture(kBackgroundId, type_name, density);
  } catch (const ui::Error&) {
    return one;
  }
  if (!dense) return one;
  return ui::CombineDensities({{1, std::move(one)}, {density, std::move(dense)}});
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

std::vector<uint8_t> ResourcePictureLoader::ReadAll(int fd, size_t expected) const {
  SystemCalls& calls = temp_files_.Calls();
  // One byte more than was written, so that a file that somehow grew is read to its end.
  std::vector<uint8_t> bytes(expected + 1);
  size_t have = 0;
  while (have < bytes.size()) {
    ssize_t count =
        calls.ReadAt(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
    if (count < 0 && calls.LastError() == EINTR) continue;
    if (count < 0) RaiseLastError();
    if (count == 0) break;
    have += static_cast<size_t>(count);
  }
  bytes.resize(have);
  return bytes;
}

ui::PicturePtr ResourcePictureLoader::LoadThroughTempFile(
    const std::function<std::span<const uint8_t>()>& bytes) const {
  SystemCalls& calls = temp_files_.Calls();
  int fd = -1;
  try {
    std::span<const uint8_t> data = bytes ? bytes() : std::span<const uint8_t>();
    // The file has no name from the moment it is handed over, so a kill at any moment leaves
    // nothing behind, and nobody can put another file in its place: the bytes go in and come
    // back out through this one descriptor.
    fd = temp_files_.OpenUnnamedTempFile(kTempPrefix, {});
    // Other readers stay locked out until the bytes are complete.
    if (calls.LockExclusive(fd) != 0) RaiseLastError();
    WriteAll(fd, data);
    std::vector<uint8_t> written = ReadAll(fd, data.size());
    if (calls.Close(std::exchange(fd, -1)) != 0) RaiseLastError();
    return ui::DecodePicture(written);
  } catch (const ui::Error& error) {
    if (fd >= 0) calls.Close(fd);
    throw ui::Error(error.Number(), ExecutableName() + ".cLoadResPicture", error.Description());
  } catch (...) {
    // Not a toolkit error (out of memory): it has no number to keep, so it goes on as it is,
    // but the file goes all the same.
    if (fd >= 0) calls.Close(fd);
    throw;
  }
}

}  // namespace zel::skins
