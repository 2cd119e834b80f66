// Every element a surface holds, and their stacking order (bottom first) by z-stamp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/data/geometry.h"

namespace zel::ui {

class Element;

// An element's bounds and whether it is shown, as the z-order list keeps them beside it.
struct ZBox {
  Bounds bounds;
  bool visible = false;
};

class ZOrderList {
 public:
  // Stamps grow upwards for bring-to-front and downwards for send-to-back.
  uint64_t NextStamp() { return ++last_stamp_; }
  uint64_t BackStamp() { return --first_stamp_; }

  void Attach(Element* element);
  void Detach(Element* element);
  // The element has just taken the highest stamp (bring to front) or the lowest (send to
  // back).
  void Fronted(Element* element);
  void Backed() { sorted_ = false; }

  // Every attached element, hidden ones included, bottom first.
  const std::vector<Element*>& Ordered() const;
  // Ordered()'s elements' boxes, entry for entry; valid until the list next changes. A pass
  // over every element (the renderer's, the hit test's) reads this one array instead of each
  // element's object, which on a large ribbon is most of what such a pass costs.
  const std::vector<ZBox>& OrderedBoxes() const;
  // The element's bounds or visibility changed.
  void BoxChanged(const Element* element);
  size_t Size() const { return elements_.size(); }

 private:
  void Sort() const;
  void CloseHoles() const;
  void RenumberAndBox() const;

  std::vector<Element*> elements_;  // attached elements, unordered
  // Bottom first. While sorted_, its non-null entries are in stamp order: a new or fronted
  // element has the highest stamp and is appended, its old entry (and a detached element's)
  // becomes a hole, and Ordered() closes the holes in one pass. A bring-to-front then costs
  // nothing like a sort, which a panel build would otherwise pay hundreds of times over.
  // Only a send-to-back sorts again.
  mutable std::vector<Element*> order_;
  mutable std::vector<ZBox> boxes_;  // order_'s, entry for entry; a hole's is hidden
  mutable size_t holes_ = 0;
  mutable bool sorted_ = false;
  uint64_t last_stamp_ = uint64_t{1} << 40;
  uint64_t first_stamp_ = uint64_t{1} << 40;
};

}  // namespace zel::ui
