// The areas of a surface that need a repaint since the window last drew it. Past a number of
// separate areas the whole surface is cheaper to repaint.
#pragma once

#include <cstddef>
#include <vector>

#include "ui/data/geometry.h"

namespace zel::ui {

class DirtyAreaSet {
 public:
  static constexpr size_t kMaxAreas = 64;

  // An empty area adds nothing; one more than kMaxAreas turns into a full repaint.
  void Add(const Bounds& area);
  void AddAll();
  void Clear();

  bool Full() const { return full_; }
  // Empty while Full().
  const std::vector<Bounds>& Areas() const { return areas_; }

 private:
  std::vector<Bounds> areas_;
  bool full_ = true;  // nothing has been drawn yet
};

}  // namespace zel::ui
