/*
 * Keeps the stacking order lazily. Changes patch the sorted array or leave holes in it, and the
 * next read through Ordered() sorts or compacts, then renumbers the elements and refreshes their
 * boxes.
 */
#include "ui/core/z_order_list.h"

#include <algorithm>

#include "ui/core/element.h"

namespace zel::ui {
namespace {

ZBox BoxOf(const Element& element) { return {element.GetBounds(), element.Visible()}; }

}  // namespace

void ZOrderList::Attach(Element* element) {
  element->slot_ = elements_.size();
  elements_.push_back(element);
  if (sorted_) {
    element->z_slot_ = order_.size();
    order_.push_back(element);
    boxes_.push_back(BoxOf(*element));
  }
}

// The last element moves into the freed slot, so removal shifts nothing: detaching slot 1 of 4
// puts element 3 there. While unsorted, order_ may keep stale pointers, which Sort() overwrites
// before anyone reads them.
void ZOrderList::Detach(Element* element) {
  const size_t slot = element->slot_;
  Element* last = elements_.back();
  elements_[slot] = last;
  last->slot_ = slot;
  elements_.pop_back();
  if (sorted_) {
    order_[element->z_slot_] = nullptr;
    boxes_[element->z_slot_].visible = false;
    ++holes_;
  }
}

void ZOrderList::Fronted(Element* element) {
  // The element's new stamp is enough here, since the coming sort reads it.
  if (!sorted_) return;
  const size_t slot = element->z_slot_;
  if (slot + 1 == order_.size()) return;  // already on top
  order_[slot] = nullptr;
  boxes_[slot].visible = false;
  ++holes_;
  element->z_slot_ = order_.size();
  order_.push_back(element);
  boxes_.push_back(BoxOf(*element));
}

void ZOrderList::BoxChanged(const Element* element) {
  // While unsorted, z_slot_ may be out of date; the sort rebuilds every box anyway.
  if (sorted_) boxes_[element->z_slot_] = BoxOf(*element);
}

const std::vector<Element*>& ZOrderList::Ordered() const {
  if (!sorted_) {
    Sort();
  } else if (holes_ > 0) {
    CloseHoles();
  }
  return order_;
}

const std::vector<ZBox>& ZOrderList::OrderedBoxes() const {
  Ordered();
  return boxes_;
}

void ZOrderList::Sort() const {
  order_ = elements_;
  std::sort(order_.begin(), order_.end(),
            [](const Element* a, const Element* b) { return a->ZStamp() < b->ZStamp(); });
  holes_ = 0;
  sorted_ = true;
  RenumberAndBox();
}

void ZOrderList::CloseHoles() const {
  // Removing the nulls keeps the rest in stamp order but shifts them, so slots and boxes must be
  // redone.
  std::erase(order_, nullptr);
  holes_ = 0;
  RenumberAndBox();
}

void ZOrderList::RenumberAndBox() const {
  boxes_.resize(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) {
    order_[i]->z_slot_ = i;
    boxes_[i] = BoxOf(*order_[i]);
  }
}

}  // namespace zel::ui
