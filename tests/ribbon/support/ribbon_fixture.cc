/*
 * Builds the form that hosts the ribbon under test and gives short ways to reach its elements.
 * RibbonForm makes solid icons of mixed sizes, sizes the ribbon and adds it to itself. The
 * accessors look elements up afresh by family and index on each call.
 */
#include "tests/ribbon/support/ribbon_fixture.h"

#include "ui/core/element_family.h"

namespace zel::test_support {

ui::PicturePtr SolidPicture(int w, int h, uint32_t rgba) {
  // The cast comes before the multiplication, so the pixel count is computed in size_t rather than
  // int.
  return std::make_shared<ui::Picture>(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h,
                                                                   rgba));
}

std::unique_ptr<ui::ImageList> IconList(const std::vector<std::pair<int, int>>& sizes) {
  auto list = std::make_unique<ui::ImageList>();
  for (auto [w, h] : sizes) list->Add(SolidPicture(w, h));
  return list;
}

RibbonForm::RibbonForm()
    : icons(IconList({{32, 32}, {48, 48}, {48, 48}, {24, 24}, {24, 24}, {24, 24}, {32, 32},
                      {48, 48}, {48, 48}, {24, 24}, {24, 24}})) {
  SetCaption("test");
  // At 15 twips to a pixel the form is 635 by 202 and the ribbon 635 by 116, leaving 86 rows of
  // form below it.
  SetClientSize(9525, 3030);
  ribbon.UserControl_InitProperties();
  ControlOf(ribbon).SetSize(9525, 1740);
  ribbon.SetImageList(icons.get());
  AddControl(&ControlOf(ribbon));
}

ui::Element& El(const ZelRibbon& r, const std::string& family, int index) {
  return ControlOf(r).GetSurface().Family(family)->At(index);
}

ui::LabelElement& Label(const ZelRibbon& r, const std::string& family, int index) {
  // Unchecked cast: the family named must consist of labels.
  return static_cast<ui::LabelElement&>(El(r, family, index));
}

ui::ImageElement& Image(const ZelRibbon& r, const std::string& family, int index) {
  return static_cast<ui::ImageElement&>(El(r, family, index));
}

int Bound(const ZelRibbon& r, const std::string& family) {
  return ControlOf(r).GetSurface().Family(family)->UBound();
}

bool Shown(const ZelRibbon& r, const std::string& family, int index) {
  const ui::Element* e = ControlOf(r).GetSurface().Find(family, index);
  return e && e->Visible();
}

}  // namespace zel::test_support
