// What the host has given the ribbon: three fixed tables and the selected tab, read through
// ZelRibbon::Tables(). A plain struct, so that it can be filled and checked without any element.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "zelribbon/image_list.h"
#include "zelribbon/picture.h"

namespace zel {

inline constexpr int kMaxTabs = 31;
inline constexpr int kMaxCats = 31;
inline constexpr int kMaxButtons = 91;

// Source of the errors the ribbon raises itself.
inline constexpr const char* kRibbonSource = "ZelRibbon";

struct RibbonTables {
  int16_t TabCount = 0;
  int16_t CatCount = 0;
  int16_t ButCount = 0;
  std::string CurrentTab;

  std::array<std::string, kMaxTabs> TabID;
  std::array<std::string, kMaxTabs> TabCaption;

  std::array<std::string, kMaxCats> CatID;
  std::array<std::string, kMaxCats> CatTab;
  std::array<std::string, kMaxCats> CatCaption;
  std::array<bool, kMaxCats> CatDlgButton{};

  std::array<std::string, kMaxButtons> ButID;
  std::array<std::string, kMaxButtons> ButSubCat;
  std::array<std::string, kMaxButtons> ButCaption;
  std::array<std::string, kMaxButtons> ButToolTip;
  std::array<ui::PicturePtr, kMaxButtons> ButPicture;
  std::array<bool, kMaxButtons> ButMore{};

  // What the host changed after adding, by entry; every flag is false for an entry as added,
  // so an entry nobody changes reads as it always has.
  std::array<bool, kMaxTabs> TabHidden{};
  std::array<bool, kMaxCats> CatDlgDisabled{};
  std::array<bool, kMaxButtons> ButDisabled{};
  std::array<bool, kMaxButtons> ButChecked{};
  std::array<bool, kMaxButtons> ButSplit{};
  // Whether the tooltip was given (else it follows the caption when the caption changes).
  std::array<bool, kMaxButtons> ButToolTipGiven{};
  // A rich tooltip's description, under the tooltip as its title; empty for a plain tooltip.
  std::array<std::string, kMaxButtons> ButToolTipDescription;

  // Append one entry each. A full table raises error 9 and stores nothing (the count is put
  // back, so counts always equal the stored entries).
  void AddTab(std::string_view zID, std::string_view zCaption);
  void AddCat(std::string_view zID, std::string_view zTab, std::string_view zCaption,
              bool zDlgButton);
  // Without an image list (91) or with an icon the list does not hold (the list's own error)
  // the entry stays counted with its texts, no picture and no drop-down mark.
  void AddButton(std::string_view zID, std::string_view zSubCat, std::string_view zCaption,
                 int16_t zPicture, bool zMore, std::string_view zToolTip,
                 const ui::ImageList* image_list);
};

}  // namespace zel
