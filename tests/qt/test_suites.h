// The Qt test classes, each run by the one test program.
#pragma once

namespace zel::qt::testing {

int RunRibbonWidgetTests(int argc, char** argv);
int RunRibbonAccessibleTests(int argc, char** argv);
int RunRibbonSignalsTests(int argc, char** argv);
int RunActionsAndIconsTests(int argc, char** argv);
int RunPopupWidgetsTests(int argc, char** argv);
int RunRibbonPaletteTests(int argc, char** argv);

}  // namespace zel::qt::testing
