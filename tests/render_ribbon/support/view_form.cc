/*
 * Builds the form that whole-ribbon tests render: the constructor scales and sizes the ribbon,
 * applies the described file to it, then takes the form's background from the result and
 * refreshes.
 */
#include "tests/render_ribbon/support/view_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/form1.h"
#include "host/host_options.h"

namespace zel::test_support {

ViewForm::ViewForm(const host::RibbonFile& described, double scale) {
  host::ScaleRibbon(ribbon, scale);
  SetClientSize(described.width, described.height);
  ribbon.UserControl_InitProperties();
  ControlOf(ribbon).SetSize(described.width, ribbon.Height());
  AddControl(&ControlOf(ribbon));
  host::FillDemoImageList(icons);
  ribbon.SetImageList(&icons);
  std::ostringstream refused;
  // The reasons for refused calls collect in the stream, so a failure prints them; being an
  // EXPECT, it lets construction go on.
  EXPECT_EQ(host::ApplyRibbonFile(described, ribbon, refused, &icons), 0) << refused.str();
  // As ribbon-view: the background picture is drawn for the light scheme.
  if (ribbon.GetColorScheme() == ColorScheme::kLight) SetPicture(ribbon.LoadBackground());
  SetBackColor(ribbon.BackColor());
  ribbon.Refresh();
}

host::RibbonFile LoadGoldenFixture(const std::string& name) {
  return host::LoadRibbonFile(std::string(ZEL_SOURCE_DIR) + "/tests/golden/fixtures/" + name +
                              ".json");
}

}  // namespace zel::test_support
