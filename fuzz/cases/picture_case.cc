// The skin picture loader fed arbitrary resource bytes.
#include <string>
#include <string_view>

#include "fuzz/cases/cases.h"
#include "fuzz/cases/private_tmpdir.h"
#include "fuzz/cases/ribbon_watch.h"
#include "skins/resource_picture.h"
#include "ui/data/error.h"
#include "ui/pictures/picture.h"

namespace zel::fuzz {
namespace {

// The size test comes first because the unsigned subtraction would wrap for a text shorter than
// the suffix, and substr would then throw.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void CheckPicture(const ui::PicturePtr& picture) {
  if (!picture) throw InvariantBroken("a load returned no picture and raised nothing");
  // A negative side turns into a huge count here, but the sign tests below reject it before the
  // count is compared.
  const size_t pixels = static_cast<size_t>(picture->Width()) * picture->Height();
  if (picture->Width() <= 0 || picture->Height() <= 0 || picture->Pixels().size() != pixels) {
    throw InvariantBroken("a picture of " + std::to_string(picture->Width()) + " x " +
                          std::to_string(picture->Height()) + " holds " +
                          std::to_string(picture->Pixels().size()) + " pixels");
  }
}

}  // namespace

void RunPictureCase(std::span<const uint8_t> data) {
  // Must run before the load, so that TMPDIR already points at the directory checked at the end.
  UsePrivateTmpDir();
  // The real system calls; only the resource table is replaced by the input.
  const skins::ResourcePictureLoader loader(
      nullptr, [data](std::string_view, int) -> std::span<const uint8_t> { return data; });
  try {
    // The lookup above ignores both its arguments, so the input stands in for whatever resource is
    // asked for.
    CheckPicture(loader.LoadSkinPicture(101, "BLACK"));
  } catch (const ui::Error& error) {
    if (!EndsWith(error.Source(), ".cLoadResPicture")) {
      throw InvariantBroken("a failed load came out with the source " + error.Source());
    }
  }
  // Reached after a refused load as well as a good one: neither may leave its file.
  CheckNoLeftoverFiles();
}

}  // namespace zel::fuzz
