// Read-only views of the ribbon's element families, by their design names, for hosts, tests
// and dumps that check what the ribbon built: ZelRibbon::Elements().ButMouse(2).Left().
// Geometry is in twips (15 to a pixel at scale 1), relative to the ribbon's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "zelribbon/export.h"

namespace zel {
namespace ui {
class Element;
class FamilyBase;
}  // namespace ui

// One element. Valid until the family unloads it (at the next build).
class ZEL_API ElementView {
 public:
  explicit ElementView(const ui::Element& element) : element_(&element) {}

  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  bool Visible() const;
  const std::string& Tag() const;
  // A label's caption and tooltip text; empty for a picture element.
  std::string Caption() const;
  std::string ToolTipText() const;

 private:
  const ui::Element* element_;
};

// One family: the template at index 0 and the members a build loaded.
class ZEL_API FamilyView {
 public:
  explicit FamilyView(const ui::FamilyBase& family) : family_(&family) {}

  const std::string& Name() const;
  // The member at `index`; raises zel::Error kErrIndexNotLoaded when it is not loaded.
  ElementView operator()(int index) const;
  // Highest loaded index (0 when only the template exists).
  int UBound() const;
  bool IsLoaded(int index) const;
  std::vector<int> LoadedIndexes() const;

 private:
  const ui::FamilyBase* family_;
};

// The 33 families in creation order, later ones stacked above earlier ones.
struct RibbonElementsView {
  FamilyView ButMouse;
  FamilyView Glip_on;
  FamilyView Glip_off;
  FamilyView Button_left_over;
  FamilyView Button_center_over;
  FamilyView Button_right_over;
  FamilyView Cat_Dlg_over;
  FamilyView Cat_Dlg_on;
  FamilyView Cat_Dlg;
  FamilyView Button_Icon;
  FamilyView Button_Caption;
  FamilyView Button_right;
  FamilyView Button_center;
  FamilyView Button_left;
  FamilyView TabMouse;
  FamilyView Tab_caption;
  FamilyView Tab_right;
  FamilyView Tab_center;
  FamilyView Tab_left;
  FamilyView Tab_left_over;
  FamilyView Tab_center_over;
  FamilyView Tab_right_over;
  FamilyView CatMouse;
  FamilyView Cat_Caption;
  FamilyView Cat_Right_on;
  FamilyView Cat_Center_on;
  FamilyView Cat_Left_on;
  FamilyView Cat_Right_off;
  FamilyView Cat_Left_off;
  FamilyView Cat_Center_off;
  FamilyView BarraLeft;
  FamilyView BarraRight;
  FamilyView Barra2;
};

}  // namespace zel
