/*
 * Fills the ribbon's parallel tables: an Add call takes the next slot from TakeSlot and writes its
 * values at that one index in each array it fills, so a row is read with the same index
 * throughout. Text passes through CleanLineBreaks on the way in, except a button's caption, which
 * is stored as given. Rows name their tab or category by ID, and the Add calls don't check that it
 * exists.
 */
#include "ribbon/tables.h"

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

// Raises the count first, as adding does, and puts it back when the table is full.
int16_t TakeSlot(int16_t& count, int capacity, const char* table) {
  ++count;
  const int16_t i = static_cast<int16_t>(count - 1);
  // With a capacity of 3, the fourth call raises the count to 4 and gets i = 3, which is above 2;
  // the count is back at 3 before the throw.
  if (i > capacity - 1) {
    --count;
    throw Error(ui::kErrSubscriptOutOfRange, kRibbonSource,
                std::string("Subscript out of range: the ") + table + " table holds " +
                    std::to_string(capacity) + " entries");
  }
  return i;
}

}  // namespace

std::string CleanLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out.push_back(' ');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

void RibbonTables::AddTab(std::string_view zID, std::string_view zCaption) {
  const int16_t i = TakeSlot(TabCount, kMaxTabs, "tab");
  TabID[i] = zID;
  TabCaption[i] = CleanLineBreaks(zCaption);
  // The first tab added becomes the current one; later tabs leave the choice alone.
  if (CurrentTab.empty()) CurrentTab = zID;
}

void RibbonTables::AddCat(std::string_view zID, std::string_view zTab, std::string_view zCaption,
                          bool zDlgButton) {
  const int16_t i = TakeSlot(CatCount, kMaxCats, "category");
  CatID[i] = zID;
  CatTab[i] = zTab;
  CatCaption[i] = CleanLineBreaks(zCaption);
  CatDlgButton[i] = zDlgButton;
}

void RibbonTables::AddButton(std::string_view zID, std::string_view zSubCat,
                             std::string_view zCaption, int16_t zPicture, bool zMore,
                             std::string_view zToolTip, const ui::ImageList* image_list) {
  const int16_t i = TakeSlot(ButCount, kMaxButtons, "button");
  ButID[i] = zID;
  ButSubCat[i] = zSubCat;
  ButCaption[i] = zCaption;
  // Without a tooltip the caption stands in, and ButToolTipGiven records which of the two was
  // stored.
  ButToolTip[i] = CleanLineBreaks(zToolTip.empty() ? zCaption : zToolTip);
  ButToolTipGiven[i] = !zToolTip.empty();
  if (!image_list) {
    throw Error(ui::kErrObjectNotSet, kRibbonSource,
                "Object variable not set: no image list was assigned before AddButton");
  }
  ButPicture[i] = image_list->Item(zPicture);
  ButMore[i] = zMore;
}

}  // namespace zel
