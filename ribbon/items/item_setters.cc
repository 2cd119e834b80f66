// Changing a button's caption, picture, tooltip and its description after it was added, by the
// rules AddButton follows; the builders read the tables, so each shows at the next Refresh.
#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {

void ZelRibbon::Impl::SetButtonCaption(std::string_view id, std::string_view caption) {
  for (int i : ButtonEntries(id)) {
    tables_.ButCaption[i] = caption;
    // A tooltip never given follows the caption, as AddButton makes it.
    if (!tables_.ButToolTipGiven[i]) tables_.ButToolTip[i] = CleanLineBreaks(caption);
  }
}

void ZelRibbon::Impl::SetButtonPicture(std::string_view id, int16_t picture) {
  const std::vector<int> entries = ButtonEntries(id);
  if (ImageList_ == nullptr) {
    throw Error(ui::kErrObjectNotSet, kRibbonSource,
                "Object variable not set: no image list was assigned before SetButtonPicture");
  }
  // The list's own error for an item it does not hold, before anything is stored.
  ui::PicturePtr icon = ImageList_->Item(picture);
  for (int i : entries) tables_.ButPicture[i] = icon;
}

void ZelRibbon::Impl::SetButtonPicture(std::string_view id, ui::PicturePtr picture) {
  const std::vector<int> entries = ButtonEntries(id);
  if (picture == nullptr) {
    throw Error(ui::kErrInvalidArgument, kRibbonSource,
                "Invalid procedure call: no picture given for button '" + std::string(id) + "'");
  }
  for (int i : entries) tables_.ButPicture[i] = picture;
}

void ZelRibbon::Impl::SetButtonToolTip(std::string_view id, std::string_view tooltip) {
  for (int i : ButtonEntries(id)) {
    tables_.ButToolTipGiven[i] = !tooltip.empty();
    tables_.ButToolTip[i] = CleanLineBreaks(tooltip.empty() ? tables_.ButCaption[i] : tooltip);
  }
}

void ZelRibbon::Impl::SetButtonToolTipDescription(std::string_view id,
                                                  std::string_view description) {
  for (int i : ButtonEntries(id)) tables_.ButToolTipDescription[i] = description;
}

}  // namespace zel
