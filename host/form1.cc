/*
 * Builds the demo window in two stages. The constructor applies the design, restores the ribbon's
 * saved properties, places it and fills the image list; Form_Load then themes the ribbon, hands it
 * that list and adds the demo items. The host must call Form_Load itself, after construction.
 */
#include "host/form1.h"

#include "host/icon_data.h"
#include "ui/data/error.h"

namespace zel::host {

void FillDemoImageList(ui::ImageList& list) {
  for (int item = 1; item <= IconCount(); ++item) {
    ui::PicturePtr one = ui::DecodeGif(IconBytes(item));
    std::vector<DenseIcon> dense = DenseIconBytes(item);
    // Either branch adds exactly one entry, so an item's place in the list follows its number.
    if (dense.empty()) {
      list.Add(std::move(one));
      continue;
    }
    std::vector<ui::PictureVariant> drawings{{1, std::move(one)}};
    for (const DenseIcon& d : dense) drawings.push_back({d.density, ui::DecodePicture(d.bytes)});
    list.Add(ui::CombineDensities(std::move(drawings)));
  }
}

RibbonFile DemoRibbonItems() {
  RibbonFile demo;
  demo.tabs = {{"1", "EMPRESA"}};
  // The literal is split after \xB1 because a hex escape takes in every hex digit that follows,
  // and the "a" is one.
  demo.categories = {{"1", "1",
                      "  Usuario             Contrase\xC3\xB1"
                      "a    Sucursal ",
                      false},
                     {"2", "1", "USUARIO", false},
                     {"3", "2",
                      "Ingrese la Contrase\xC3\xB1"
                      "a",
                      false}};
  demo.buttons = {{"0", "2", "INGRESO", 7}, {"1", "2", "SALIDA", 6}};
  return demo;
}

Form1::Form1(const FormDesign& design) {
  SetCaption(design.caption);
  SetClientSize(design.client_width, design.client_height);
  try {
    ZelRibbon1.UserControl_ReadProperties(design.ribbon_properties);
  } catch (const Error& e) {
    const std::string file = design.file_name.empty() ? "" : design.file_name + ": ";
    // Number and source are kept and only the text gains a prefix, such as "my.json:
    // Form1.ZelRibbon1.Properties: ".
    throw Error(e.Number(), e.Source(), file + "Form1.ZelRibbon1.Properties: " + e.Description());
  }
  ControlOf(ZelRibbon1).SetLeft(design.ribbon_left);
  ControlOf(ZelRibbon1).SetTop(design.ribbon_top);
  ControlOf(ZelRibbon1).SetSize(design.ribbon_width, design.ribbon_height);
  AddControl(&ControlOf(ZelRibbon1));
  FillDemoImageList(ImageList);
}

void Form1::Form_Load() {
  ZelRibbon1.SetTheme(0);
  // The background picture is drawn for the light scheme; a dark window shows its colour.
  if (ZelRibbon1.GetColorScheme() == ColorScheme::kLight) SetPicture(ZelRibbon1.LoadBackground());
  SetBackColor(ZelRibbon1.BackColor());
  ZelRibbon1.SetImageList(&ImageList);
  ZelRibbon1.SetButtonCenter(false);
  AddRibbonItems(DemoRibbonItems(), ZelRibbon1);
  ZelRibbon1.Refresh();
}

}  // namespace zel::host
