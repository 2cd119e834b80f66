// What the decoder helper's filter leaves a process: every way out fails with EPERM and the
// process goes on, while making threads still works. Each case runs in a child of its own.
#include "ui/platform/confinement.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "tests/support/platform/test_calls.h"

namespace zel::platform {
namespace {

using test_platform::OutsideCall;

constexpr char kNoFilter[] = "no filter";

// What `work` returns in a child process under the filter.
std::string UnderTheFilter(const std::function<std::string()>& work) {
  return test_platform::ResultFromChild([&] {
    if (!ForbidReachingOutside()) return std::string(kNoFilter);
    return work();
  });
}

struct CallCase {
  std::string name;
  OutsideCall call;
};

void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class ConfinementTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(ConfinementTest, TheCallFailsWithEpermAndTheProcessGoesOn) {
  const std::string result = UnderTheFilter(
      [] { return std::string(std::strerror(test_platform::ErrorOf(GetParam().call))); });
  if (result == kNoFilter) GTEST_SKIP() << "this system installs no system call filter";
  EXPECT_EQ(result, std::strerror(EPERM));
}

INSTANTIATE_TEST_SUITE_P(Calls, ConfinementTest,
                         ::testing::Values(CallCase{"OpenAFile", OutsideCall::kOpenFile},
                                           CallCase{"MakeASocket", OutsideCall::kMakeSocket},
                                           CallCase{"Fork", OutsideCall::kFork},
                                           CallCase{"StartAProgram", OutsideCall::kStartProgram},
                                           CallCase{"SignalTheParent",
                                                    OutsideCall::kSignalParent}));

TEST(ConfinementTest, ThreadsCanStillBeMade) {
  const std::string result = UnderTheFilter([] {
    std::string ran = "not run";
    std::thread([&] { ran = "ran"; }).join();
    return ran;
  });
  if (result == kNoFilter) GTEST_SKIP() << "this system installs no system call filter";
  EXPECT_EQ(result, "ran");
}

}  // namespace
}  // namespace zel::platform
