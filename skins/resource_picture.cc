#include "skins/resource_picture.h"

#include <algorithm>
#include <string>
#include <utility>

#include "skins/catalogue.h"
#include "skins/resources.h"
#include "skins/shared_pictures.h"
#include "ui/data/error.h"
#include "ui/platform/process.h"
#include "ui/platform/system_error.h"

namespace zel::skins {

namespace {

constexpr std::string_view kTempPrefix = "LRP";

}  // namespace

ResourcePictureLoader::ResourcePictureLoader() : ResourcePictureLoader(nullptr, nullptr) {}

ResourcePictureLoader::ResourcePictureLoader(std::shared_ptr<platform::SystemCalls> calls,
                                             ResourceSource source, DenseSkinSource dense)
    : temp_files_(calls ? std::move(calls) : std::make_shared<platform::SystemCalls>()),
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
  return SharedCombination(one, density, dense);
}

void ResourcePictureLoader::RaiseLastError() const {
  int32_t code = temp_files_.Calls().LastError();
  // The caller's failure path supplies the source.
  throw ui::Error(SystemErrorNumber(code), std::string(), ApiErrorText(code));
}

void ResourcePictureLoader::WriteAll(platform::FileHandle file,
                                     std::span<const uint8_t> bytes) const {
  platform::SystemCalls& calls = temp_files_.Calls();
  while (!bytes.empty()) {
    const int64_t written = calls.Write(file, bytes.data(), bytes.size());
    if (written < 0 && platform::Interrupted(calls.LastError())) continue;
    if (written <= 0) RaiseLastError();
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
}

std::vector<uint8_t> ResourcePictureLoader::ReadAll(platform::FileHandle file,
                                                    size_t expected) const {
  platform::SystemCalls& calls = temp_files_.Calls();
  // One byte more than was written, so that a file that somehow grew is read to its end.
  std::vector<uint8_t> bytes(expected + 1);
  size_t have = 0;
  while (have < bytes.size()) {
    const int64_t count = calls.ReadAt(file, bytes.data() + have, bytes.size() - have, have);
    if (count < 0 && platform::Interrupted(calls.LastError())) continue;
    if (count < 0) RaiseLastError();
    if (count == 0) break;
    have += static_cast<size_t>(count);
  }
  bytes.resize(have);
  return bytes;
}

ui::PicturePtr ResourcePictureLoader::LoadThroughTempFile(
    const std::function<std::span<const uint8_t>()>& bytes) const {
  platform::SystemCalls& calls = temp_files_.Calls();
  platform::FileHandle file;
  try {
    std::span<const uint8_t> data = bytes ? bytes() : std::span<const uint8_t>();
    // The file has no name from the moment it is handed over, so a kill at any moment leaves
    // nothing behind, and nobody can put another file in its place: the bytes go in and come
    // back out through this one descriptor.
    file = temp_files_.OpenUnnamedTempFile(kTempPrefix, {});
    // Other readers stay locked out until the bytes are complete.
    if (calls.LockExclusive(file) != 0) RaiseLastError();
    WriteAll(file, data);
    std::vector<uint8_t> written = ReadAll(file, data.size());
    if (calls.Close(std::exchange(file, platform::FileHandle{})) != 0) RaiseLastError();
    // Every ribbon reads its skins back, but the pixels of equal bytes are decoded once.
    return SharedDecode(written, 1, [&] { return ui::DecodePicture(written); });
  } catch (const ui::Error& error) {
    if (file.IsOpen()) calls.Close(file);
    throw ui::Error(error.Number(), platform::ExecutableName() + ".cLoadResPicture",
                    error.Description());
  } catch (...) {
    // Not a toolkit error (out of memory): it has no number to keep, so it goes on as it is,
    // but the file goes all the same.
    if (file.IsOpen()) calls.Close(file);
    throw;
  }
}

}  // namespace zel::skins
