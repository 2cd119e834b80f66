// The ribbon's picture budget: what its pictures take is counted afresh whenever a picture
// asks for room, from what it holds at that moment, so a picture let go of stops counting
// without anyone having to say so.
#include "ui/pictures/picture_budget.h"

#include <string>

#include "ribbon/ribbon_impl.h"
#include "skins/catalogue.h"
#include "ui/core/image_element.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {

std::vector<ui::PicturePtr> ZelRibbon::Impl::HeldPictures(const ui::ImageList* list) const {
  std::vector<ui::PicturePtr> held(tables_.ButPicture.begin(), tables_.ButPicture.end());
  if (list != nullptr) {
    for (int i = 1; i <= list->Count(); ++i) held.push_back(list->Item(i));
  }
  const ui::Surface& surface = GetSurface();
  for (const skins::SkinTarget& target : skins::kSkinTargets) {
    ui::FamilyBase* family = surface.Family(target.family);
    const auto* image = family ? dynamic_cast<const ui::ImageElement*>(&family->At(0)) : nullptr;
    if (image != nullptr) held.push_back(image->Picture());
  }
  return held;
}

ui::PictureRoom ZelRibbon::Impl::PictureRoom() const {
  return {picture_budget_, ui::DecodedBytes(HeldPictures(ImageList_)), "the ribbon's pictures"};
}

void ZelRibbon::Impl::SetImageList(const ui::ImageList* list) {
  if (list != nullptr && list != ImageList_) {
    // Only what the new list brings beyond the pictures kept from the old one.
    const int64_t now = ui::DecodedBytes(HeldPictures(nullptr));
    const int64_t with = ui::DecodedBytes(HeldPictures(list));
    ui::CheckRoom({picture_budget_, now, "the ribbon's pictures"}, with - now, "the image list");
  }
  ImageList_ = list;
}

void ZelRibbon::Impl::SetPictureBudget(int64_t bytes) {
  if (bytes <= 0) {
    throw Error(ui::kErrInvalidArgument, kRibbonSource,
                "a picture budget of " + std::to_string(bytes) + " bytes is not positive");
  }
  picture_budget_ = bytes;
}

void ZelRibbon::SetPictureBudget(int64_t bytes) { impl_->SetPictureBudget(bytes); }
int64_t ZelRibbon::PictureBudget() const { return impl_->picture_budget_; }
int64_t ZelRibbon::PictureBytes() const { return impl_->PictureRoom().used; }

ui::PicturePtr ZelRibbon::LoadPicture(const std::string& path) const {
  const double named = ui::DensityFromName(path);
  return ui::LoadPicture(path, named > 0 ? named : 1, impl_->PictureRoom());
}

ui::PicturePtr ZelRibbon::DecodePicture(std::span<const uint8_t> bytes, double density) const {
  return ui::DecodePicture(bytes, density, impl_->PictureRoom());
}

}  // namespace zel
