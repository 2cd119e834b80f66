// Whether the tools look for an accessibility bus at all, from the environment alone: never
// when none is named, never through an address that would start a bus to answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "a11y/atk/atk_bridge.h"

namespace zel {
namespace {

struct BusCase {
  const char* name;
  const char* session;  // DBUS_SESSION_BUS_ADDRESS, null for unset
  const char* atspi;    // AT_SPI_BUS_ADDRESS
  const char* off;      // NO_AT_BRIDGE
  bool may_have_bus;
};

void PrintTo(const BusCase& c, std::ostream* os) { *os << c.name; }

void SetOrUnset(const char* variable, const char* value) {
  if (value) {
    setenv(variable, value, 1);
  } else {
    unsetenv(variable);
  }
}

class AccessibilityBusTest : public testing::TestWithParam<BusCase> {};

TEST_P(AccessibilityBusTest, IsLookedForOnlyWhenNamed) {
  const BusCase& c = GetParam();
  SetOrUnset("DBUS_SESSION_BUS_ADDRESS", c.session);
  SetOrUnset("AT_SPI_BUS_ADDRESS", c.atspi);
  SetOrUnset("NO_AT_BRIDGE", c.off);
  EXPECT_EQ(a11y::MayHaveAccessibilityBus(), c.may_have_bus);
}

constexpr const char* kSession = "unix:abstract=session-bus";

INSTANTIATE_TEST_SUITE_P(
    Environments, AccessibilityBusTest,
    testing::Values(BusCase{"NoBusNamed", nullptr, nullptr, nullptr, false},
                    BusCase{"EmptySessionAddress", "", nullptr, nullptr, false},
                    BusCase{"SessionBus", kSession, nullptr, nullptr, true},
                    BusCase{"AutolaunchIsNoBus", "autolaunch:", nullptr, nullptr, false},
                    BusCase{"AutolaunchAmongOthers", "unix:path=/nowhere;autolaunch:", nullptr,
                            nullptr, false},
                    BusCase{"AccessibilityBusNamed", nullptr, "unix:path=/a11y", nullptr, true},
                    BusCase{"TurnedOff", kSession, "unix:path=/a11y", "1", false},
                    BusCase{"TurnedOffWithZeroIsOn", kSession, nullptr, "0", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel
