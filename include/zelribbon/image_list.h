// A host's list of icons, numbered from 1.
#pragma once

#include <vector>

#include "zelribbon/export.h"
#include "zelribbon/picture.h"

namespace zel::ui {

class ZEL_API ImageList {
 public:
  void Add(PicturePtr picture) { items_.push_back(std::move(picture)); }
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises kErrSubscriptOutOfRange for an item the list does not hold.
  PicturePtr Item(int number) const;

 private:
  std::vector<PicturePtr> items_;
};

}  // namespace zel::ui

namespace zel {
using ui::ImageList;
}  // namespace zel
