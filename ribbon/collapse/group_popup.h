// A collapsed group's popup: the block exactly as the panel built it. The block's own elements
// stay in the ribbon, moved out of sight, so every routine of the panel (hover, press, the
// looks of item states, the events) runs on them unchanged; the popup holds a copy of each,
// passes its pointer input to the ribbon's handlers of the same family and index, and copies
// the elements again after each.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ribbon/elements.h"
#include "ui/core/element_family.h"
#include "ui/core/popup.h"
#include "ui/data/color.h"
#include "ui/data/geometry.h"

namespace zel {

class GroupPopup : public ui::Popup {
 public:
  // `area`: the block's rectangle in the ribbon's twips, where its elements are now;
  // `background_drop`: how far below the panel's background the block was moved.
  GroupPopup(std::string category, RibbonElements& elements, int block, std::vector<int> buttons,
             const ui::Bounds& area, float background_drop, ui::Color back);

  float PopupWidth() const { return width_; }
  float PopupHeight() const { return height_; }
  int Block() const { return block_; }
  // From a point of the popup's twips to the ribbon's, where the block's elements are.
  float RibbonX(float x) const { return x - dx_; }
  float RibbonY(float y) const { return y - dy_; }

  // Runs after a click on a button or the launcher reached the ribbon.
  std::function<void()> on_chosen;
  // Runs when the pointer leaves the popup, and when it closes.
  std::function<void()> on_left;
  std::function<void()> on_closed;

  std::vector<ui::PopupItem> Items() const override;
  void PointerLeft() override;
  void Closed(ui::PopupClose why) override;

  // Copies every element of the block again, as the ribbon's routines left it.
  void Mirror();

 private:
  struct Copy {
    ui::FamilyBase* source;
    std::unique_ptr<ui::FamilyBase> target;
    std::vector<int> indexes;
  };

  void AddCopies(const std::vector<ui::FamilyBase*>& families, const std::vector<int>& indexes);
  void CopyBackground(const ui::Bounds& area, float background_drop);
  void StackAsTheRibbon();
  void PassHandlers(Copy& copy);

  RibbonElements& elements_;
  int block_;
  std::vector<int> buttons_;
  float dx_ = 0;
  float dy_ = 0;
  float width_ = 0;
  float height_ = 0;
  std::vector<Copy> copies_;
};

}  // namespace zel
