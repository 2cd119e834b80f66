/*
 * Turns a surface into text that two dumps can be compared by, and finds an element's rank in the
 * same stacking list. DumpElements writes the fields common to both kinds, then passes the element
 * to DumpImage or DumpLabel. Those append to the same line, and DumpElements ends it.
 */
#include "tests/ribbon/support/element_dump.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "ui/core/image_element.h"
#include "ui/core/label_element.h"

namespace zel::test_support {
namespace {

void DumpImage(std::ostream& out, const ui::ImageElement& image, PictureNaming pictures) {
  const ui::PicturePtr& p = image.Picture();
  out << " picture=";
  if (!p) {
    // A null picture gets its own word here, so the size branch below can dereference p.
    out << "none";
  } else if (pictures == PictureNaming::kIdentity) {
    // Pictures are shared from the templates, so the same build gives the same objects.
    out << p.get();
  } else {
    out << p->Width() << "x" << p->Height();
  }
  out << " stretch=" << image.Stretch();
}

void DumpLabel(std::ostream& out, const ui::LabelElement& label) {
  const ui::Font& font = label.GetFont();
  out << " caption=[" << label.Caption() << "] fore=" << label.ForeColor()
      << " back=" << label.BackColor() << " style=" << static_cast<int>(label.GetBackStyle())
      << " align=" << static_cast<int>(label.GetAlignment()) << " auto=" << label.AutoSize()
      << " font=" << font.name << "/" << font.size << "/" << font.bold << " tip=["
      << label.ToolTipText() << "]";
}

}  // namespace

std::string DumpElements(const ui::Surface& surface, PictureNaming pictures) {
  std::ostringstream out;
  for (const ui::Element* e : surface.ZOrdered()) {
    out << e->Name() << "(" << e->Index() << ") " << e->Left() << "," << e->Top() << " "
        << e->Width() << "x" << e->Height() << " visible=" << e->Visible() << " tag=[" << e->Tag()
        << "]";
    if (e->Kind() == ui::ElementKind::kImage) {
      DumpImage(out, static_cast<const ui::ImageElement&>(*e), pictures);
    } else {
      // The cast is unchecked: whatever is not kImage is read as a label, so a further element
      // kind needs its own branch first.
      DumpLabel(out, static_cast<const ui::LabelElement&>(*e));
    }
    out << "\n";
  }
  return out.str();
}

int ZRank(const ZelRibbon& r, const std::string& family, int index) {
  const auto& order = ControlOf(r).GetSurface().ZOrdered();
  const ui::Element* e = ControlOf(r).GetSurface().Find(family, index);
  const auto it = std::find(order.begin(), order.end(), e);
  // Without the throw, an element absent from the list would get the list's size as its rank, one
  // above the real top.
  if (!e || it == order.end()) throw std::out_of_range(family + " is not loaded");
  return static_cast<int>(it - order.begin());
}

}  // namespace zel::test_support
