/*
 * Holds the design-time look of one template per element family and writes it onto a surface.
 * RibbonDesign hands out the table itself, while ApplyRibbonDesign walks the same table, finds
 * each family by name and sets up its element 0. What applies to just one kind, label text or
 * image stretch, is set first; position, size and visibility follow for both kinds. The families
 * must be registered on the surface before this runs, because each lookup is used at once.
 */
#include "ribbon/design_data.h"

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/surface.h"

namespace zel {
namespace {

using ui::Alignment;
using ui::BackStyle;
using ui::ElementKind;
constexpr ElementKind kImg = ElementKind::kImage;
constexpr ElementKind kLbl = ElementKind::kLabel;
constexpr BackStyle kOpaque = BackStyle::kOpaque;
constexpr BackStyle kClear = BackStyle::kTransparent;
constexpr Alignment kLeft = Alignment::kLeft;
constexpr Alignment kCentre = Alignment::kCenter;
constexpr ui::Color kSysText = ui::kSysWindowText;

// Hit areas are opaque here and made transparent when creation ends.
constexpr TemplateDesign kDesign[] = {
    {"ButMouse", kLbl, 2040, 1800, 375, 990, false, false, "", kOpaque, false, kLeft, kSysText, 0},
    {"Glip_on", kImg, 2280, 1560, 75, 60, false, false},
    {"Glip_off", kImg, 2160, 1560, 75, 60, false, false},
    {"Button_left_over", kImg, 2520, 1800, 45, 990, false, false},
    {"Button_center_over", kImg, 2640, 1800, 735, 990, false, true},
    {"Button_right_over", kImg, 3480, 1800, 45, 990, false, false},
    {"Cat_Dlg_over", kImg, 4080, 1320, 225, 210, false, false},
    {"Cat_Dlg_on", kImg, 3840, 1320, 225, 210, false, false},
    {"Cat_Dlg", kImg, 3600, 1320, 225, 210, false, false},
    {"Button_Icon", kImg, 1320, 1920, 615, 495, false, false},
    {"Button_Caption", kLbl, 1440, 2520, 510, 180, false, false, "Label1", kClear, true, kCentre,
     kSysText, 6.75f},
    {"Button_right", kImg, 1920, 1800, 45, 990, false, false},
    {"Button_center", kImg, 1080, 1800, 735, 990, false, true},
    {"Button_left", kImg, 960, 1800, 45, 990, false, false},
    {"TabMouse", kLbl, 2520, 120, 735, 360, false, false, "", kOpaque, false, kLeft, kSysText, 0},
    {"Tab_caption", kLbl, 840, 180, 690, 240, false, false, "Aba 01", kClear, true, kLeft, 0x000000,
     9.75f},
    {"Tab_right", kImg, 2280, 120, 150, 360, false, false},
    {"Tab_center", kImg, 1920, 120, 270, 360, false, true},
    {"Tab_left", kImg, 1680, 120, 150, 360, false, false},
    {"Tab_left_over", kImg, 1680, 600, 150, 360, false, false},
    {"Tab_center_over", kImg, 1920, 600, 270, 360, false, true},
    {"Tab_right_over", kImg, 2280, 600, 150, 360, false, false},
    {"CatMouse", kLbl, 4560, 150, 375, 1350, false, false, "", kOpaque, false, kLeft, kSysText, 0},
    {"Cat_Caption", kLbl, 5040, 1200, 630, 240, false, false, "Label1", kClear, true, kLeft,
     0xFFFFFF, 9.75f},
    {"Cat_Right_on", kImg, 6120, 150, 75, 1335, false, false},
    {"Cat_Center_on", kImg, 5880, 150, 60, 1335, false, true},
    {"Cat_Left_on", kImg, 5760, 150, 60, 1335, false, false},
    {"Cat_Right_off", kImg, 5400, 150, 75, 1335, false, false},
    {"Cat_Left_off", kImg, 5040, 150, 60, 1335, false, false},
    {"Cat_Center_off", kImg, 5160, 150, 75, 1335, false, true},
    {"BarraLeft", kImg, 0, 0, 165, 2130, true, false},
    {"BarraRight", kImg, 480, 0, 165, 2130, true, false},
    {"Barra2", kImg, 0, 0, 405, 2130, true, true},
};

// The caption is set after the font and AutoSize comes last, so a label that sizes itself does so
// with its final text and font. ApplyRibbonDesign writes the table's width and height after this
// returns.
void ApplyLabelDesign(ui::LabelElement& label, const TemplateDesign& d) {
  label.SetBackStyle(d.back_style);
  label.SetAlignment(d.alignment);
  label.SetForeColor(d.fore_color);
  // A size of 0 leaves the label's font untouched, as for ButMouse; Button_Caption, with 6.75,
  // gets Verdana at that size.
  if (d.font_size > 0) {
    ui::Font font;
    font.name = "Verdana";
    font.size = d.font_size;
    label.SetFont(font);  // AutoSize is still off here, so the design size stays
  }
  label.SetCaption(d.caption);
  label.SetAutoSize(d.auto_size);
}

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const TemplateDesign> RibbonDesign() { return kDesign; }

void ApplyRibbonDesign(ui::Surface& surface) {
  for (const TemplateDesign& d : kDesign) {
    ui::Element& e = surface.Family(d.family)->At(0);
    // The casts below are unchecked: a row's kind has to match the type its family has in
    // RibbonElements.
    if (d.kind == kLbl) {
      ApplyLabelDesign(static_cast<ui::LabelElement&>(e), d);
    } else {
      // The six center pieces and Barra2 stretch; the left and right end pieces do not.
      static_cast<ui::ImageElement&>(e).SetStretch(d.stretch);
    }
    e.SetLeft(d.left);
    e.SetTop(d.top);
    e.SetWidth(d.width);
    e.SetHeight(d.height);
    // Only the last three rows, the ribbon background, are visible; the other 30 templates start
    // hidden.
    e.SetVisible(d.visible);
  }
}

}  // namespace zel
