// The demo window: one ribbon across the top, filled from its load handler.
#pragma once

#include "host/form_design.h"
#include "host/ribbon_file.h"
#include "ribbon/zel_ribbon.h"
#include "ui/core/user_control.h"
#include "ui/pictures/image_list.h"

namespace zel::host {

// The 11 icons of the demo's image list, items 1 to 11.
void FillDemoImageList(ui::ImageList& list);

// The tab, categories and buttons the load handler adds, for hosts that show the demo's
// ribbon elsewhere (AddRibbonItems makes the calls, in the handler's order).
RibbonFile DemoRibbonItems();

class Form1 : public ui::Form {
 public:
  // Creates the window from its design: the ribbon is created and restored from its saved
  // property set. Form_Load has not run yet.
  explicit Form1(const FormDesign& design);

  // The window's load handler: themes and fills the ribbon. Errors are not caught.
  void Form_Load();

  ZelRibbon ZelRibbon1;
  ui::ImageList ImageList;
};

}  // namespace zel::host
