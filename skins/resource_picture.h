// Turns an embedded skin resource into a picture by way of a temporary file that has no name
// (or loses it as soon as it is made), written and read back through the descriptor that
// made it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "skins/temp_files.h"
#include "ui/pictures/picture.h"
#include "ui/platform/file_handle.h"
#include "ui/platform/system_calls.h"

namespace zel::skins {

// Raw bytes of a resource by type name and numeric ID; raises ui::kErrResourceNotFound.
using ResourceSource = std::function<std::span<const uint8_t>(std::string_view type, int id)>;

// The denser drawings of the skin pictures: which densities a picture has (above 1, rising),
// and their bytes.
struct DenseSkinSource {
  std::function<std::vector<double>(std::string_view type, int id)> densities;
  std::function<std::span<const uint8_t>(std::string_view type, int id, double density)> bytes;
};

class ResourcePictureLoader {
 public:
  // The real system calls and the embedded skin resources.
  ResourcePictureLoader();
  // Empty arguments stand for the real ones.
  ResourcePictureLoader(std::shared_ptr<platform::SystemCalls> calls, ResourceSource source,
                        DenseSkinSource dense = {});

  // The scale of the surface the skins are for. At 1 (the default) a theme loads its 1x
  // pictures and nothing else; at any other scale it then loads the denser drawings too.
  void SetScale(double scale) { scale_ = scale; }
  double Scale() const { return scale_; }

  // Every failure leaves no temporary file behind and is raised with the caught error's
  // number and description and the source "<executable>.cLoadResPicture".
  ui::PicturePtr LoadSkinPicture(int16_t id, std::string_view type_name) const;
  // The drawing of the densest use at the loader's scale (see ui::Picture::BestFor), through
  // the same temporary file and failures; nullptr when the picture has no denser drawing.
  // `density` receives the density loaded.
  ui::PicturePtr LoadDenseSkinPicture(int16_t id, std::string_view type_name,
                                      double& density) const;
  // Resource 141 of theme 0, 1 or 2, with its denser drawing for the loader's scale when it
  // is not 1 (a drawing that fails to load is left out: the 1x one is resampled instead). Any
  // other theme reads nothing, so the empty temporary file fails to decode
  // (ui::kErrInvalidPicture) through the same failure path.
  ui::PicturePtr LoadBackground(int16_t theme) const;

  const TempFiles& Temp() const { return temp_files_; }

 private:
  // `bytes` is called once the load has begun; a null function writes nothing.
  ui::PicturePtr LoadThroughTempFile(const std::function<std::span<const uint8_t>()>& bytes) const;
  void WriteAll(platform::FileHandle file, std::span<const uint8_t> bytes) const;
  // Everything in the file from its start, through the file as it was opened.
  std::vector<uint8_t> ReadAll(platform::FileHandle file, size_t expected) const;
  [[noreturn]] void RaiseLastError() const;

  TempFiles temp_files_;
  ResourceSource source_;
  DenseSkinSource dense_;
  double scale_ = 1;
};

}  // namespace zel::skins
