#include <QTest>
#include "tests/qt/test_suites.h"
namespace zel::qt::testing {
int RunRibbonAccessibleTests(int, char**) { return 0; }
}
