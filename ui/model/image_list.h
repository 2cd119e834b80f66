// A host's list of icons, numbered from 1.
#pragma once

#include <vector>

#include "ui/model/picture.h"

namespace zel::ui {

class ImageList {
 public:
  void Add(PicturePtr picture) { items_.push_back(std::move(picture)); }
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises kErrSubscriptOutOfRange for an item the list does not hold.
  PicturePtr Item(int number) const;

 private:
  std::vector<PicturePtr> items_;
};

}  // namespace zel::ui
