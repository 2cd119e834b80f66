// The read-only views hosts get through ZelRibbon::Elements().
#include "ribbon/elements.h"
#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "zelribbon/ribbon_elements.h"

namespace zel {
namespace {

// Checks the kind before the cast, so an image yields null instead of being read as a label. The
// element itself must not be null.
const ui::LabelElement* AsLabel(const ui::Element* e) {
  return e->Kind() == ui::ElementKind::kLabel ? static_cast<const ui::LabelElement*>(e) : nullptr;
}

}  // namespace

// Where the host sees it: mirrored on a right-to-left ribbon.
float ElementView::Left() const { return element_->DrawnBounds().left; }
// Unlike Left, these come straight from the element: mirroring swaps left and right but changes
// neither the height on the ribbon nor the size.
float ElementView::Top() const { return element_->Top(); }
float ElementView::Width() const { return element_->Width(); }
float ElementView::Height() const { return element_->Height(); }
bool ElementView::Visible() const { return element_->Visible(); }
const std::string& ElementView::Tag() const { return element_->Tag(); }

// Returned by value because an image has no caption to refer to. A host gets the same empty string
// from an image, such as one of Tab_left, as from a label without text.
std::string ElementView::Caption() const {
  const ui::LabelElement* label = AsLabel(element_);
  return label ? label->Caption() : std::string();
}

std::string ElementView::ToolTipText() const {
  const ui::LabelElement* label = AsLabel(element_);
  return label ? label->ToolTipText() : std::string();
}

const std::string& FamilyView::Name() const { return family_->Name(); }
// The index goes to the family unchecked; IsLoaded tells beforehand whether an element exists
// there.
ElementView FamilyView::operator()(int index) const { return ElementView(family_->At(index)); }
int FamilyView::UBound() const { return family_->UBound(); }
bool FamilyView::IsLoaded(int index) const { return family_->IsLoaded(index); }
std::vector<int> FamilyView::LoadedIndexes() const { return family_->LoadedIndexes(); }

// The views are matched to their members by position, and all have the same type, so two swapped
// lines would still compile and give hosts the wrong family. They refer to the families inside
// `e`, which has to outlive them.
RibbonElementsView ViewsOf(const RibbonElements& e) {
  return {FamilyView(e.ButMouse),
          FamilyView(e.Glip_on),
          FamilyView(e.Glip_off),
          FamilyView(e.Button_left_over),
          FamilyView(e.Button_center_over),
          FamilyView(e.Button_right_over),
          FamilyView(e.Cat_Dlg_over),
          FamilyView(e.Cat_Dlg_on),
          FamilyView(e.Cat_Dlg),
          FamilyView(e.Button_Icon),
          FamilyView(e.Button_Caption),
          FamilyView(e.Button_right),
          FamilyView(e.Button_center),
          FamilyView(e.Button_left),
          FamilyView(e.TabMouse),
          FamilyView(e.Tab_caption),
          FamilyView(e.Tab_right),
          FamilyView(e.Tab_center),
          FamilyView(e.Tab_left),
          FamilyView(e.Tab_left_over),
          FamilyView(e.Tab_center_over),
          FamilyView(e.Tab_right_over),
          FamilyView(e.CatMouse),
          FamilyView(e.Cat_Caption),
          FamilyView(e.Cat_Right_on),
          FamilyView(e.Cat_Center_on),
          FamilyView(e.Cat_Left_on),
          FamilyView(e.Cat_Right_off),
          FamilyView(e.Cat_Left_off),
          FamilyView(e.Cat_Center_off),
          FamilyView(e.BarraLeft),
          FamilyView(e.BarraRight),
          FamilyView(e.Barra2)};
}

}  // namespace zel
