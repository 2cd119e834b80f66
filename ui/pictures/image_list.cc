/*
 * Looks up a picture by its number counted from 1; zero, negative numbers and those above Count()
 * throw kErrSubscriptOutOfRange.
 */
#include "ui/pictures/image_list.h"

#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::ui {

PicturePtr ImageList::Item(int number) const {
  if (number < 1 || number > Count()) {
    throw Error(kErrSubscriptOutOfRange, kToolkitSource,
                "Subscript out of range: image list has no item " + std::to_string(number));
  }
  return items_[static_cast<size_t>(number) - 1];
}

}  // namespace zel::ui
