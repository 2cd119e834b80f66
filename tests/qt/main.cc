// Runs every Qt test class on Qt's offscreen platform, unless another is asked for.
#include <QApplication>
#include <cstdlib>

#include "tests/qt/test_suites.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  int failed = 0;
  failed |= zel::qt::testing::RunRibbonWidgetTests(argc, argv);
  failed |= zel::qt::testing::RunRibbonAccessibleTests(argc, argv);
  failed |= zel::qt::testing::RunRibbonSignalsTests(argc, argv);
  failed |= zel::qt::testing::RunActionsAndIconsTests(argc, argv);
  failed |= zel::qt::testing::RunPopupWidgetsTests(argc, argv);
  failed |= zel::qt::testing::RunRibbonPaletteTests(argc, argv);
  return failed;
}
