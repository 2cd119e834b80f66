/*
 * Builds a form around one ribbon and applies a parsed ribbon file to it; the constructor taking
 * text only parses and delegates.
 */
#include "tests/host/support/ribbon_file_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/form1.h"
#include "ribbon/ribbon_control.h"

namespace zel::host {

RibbonFileForm::RibbonFileForm(const RibbonFile& file) {
  SetClientSize(file.width, file.height);
  ribbon.UserControl_InitProperties();
  ControlOf(ribbon).SetSize(file.width, ribbon.Height());
  AddControl(&ControlOf(ribbon));
  FillDemoImageList(icons);
  ribbon.SetImageList(&icons);
  std::ostringstream refused;
  // Any refused call fails the test without stopping it and prints the collected messages.
  EXPECT_EQ(ApplyRibbonFile(file, ribbon, refused, &icons), 0) << refused.str();
  ribbon.Refresh();
}

RibbonFileForm::RibbonFileForm(const std::string& json, const std::string& file_name)
    : RibbonFileForm(ParseRibbonFile(json, file_name)) {}

}  // namespace zel::host
