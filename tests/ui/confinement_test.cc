// What the decoder helper's filter leaves a process: every way out fails with EPERM and the
// process goes on, while making threads still works. Each case runs in a child of its own.
#include "ui/platform/confinement.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

namespace zel::platform {
namespace {

constexpr int kNoFilter = 3;

struct ConfinedCase {
  std::string name;
  std::function<bool()> fails_with_eperm;  // runs under the filter
};

void PrintTo(const ConfinedCase& c, std::ostream* os) { *os << c.name; }

class ConfinementTest : public ::testing::TestWithParam<ConfinedCase> {};

[[noreturn]] void RunConfined(const std::function<bool()>& check) {
  if (!ForbidReachingOutside()) _exit(kNoFilter);
  _exit(check() ? 0 : 1);
}

TEST_P(ConfinementTest, TheCallFailsWithEpermAndTheProcessGoesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  int status = -1;
  EXPECT_EXIT(
      RunConfined(GetParam().fails_with_eperm),
      [&](int exit_status) {
        status = exit_status;
        return true;
      },
      "");
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoFilter) {
    GTEST_SKIP() << "this system installs no system call filter";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

bool Eperm(long result) { return result < 0 && errno == EPERM; }

INSTANTIATE_TEST_SUITE_P(
    Calls, ConfinementTest,
    ::testing::Values(ConfinedCase{"OpenAFile", [] { return Eperm(open("/dev/null", O_RDONLY)); }},
                      ConfinedCase{"MakeASocket",
                                   [] { return Eperm(socket(AF_INET, SOCK_STREAM, 0)); }},
                      ConfinedCase{"Fork", [] { return Eperm(fork()); }},
                      ConfinedCase{"StartAProgram",
                                   [] {
                                     char* const argv[] = {const_cast<char*>("/bin/true"), nullptr};
                                     return Eperm(execv("/bin/true", argv));
                                   }},
                      ConfinedCase{"SignalTheParent", [] { return Eperm(kill(getppid(), 0)); }},
                      ConfinedCase{"MakeAThreadStillWorks", [] {
                                     bool ran = false;
                                     std::thread([&] { ran = true; }).join();
                                     errno = EPERM;
                                     return ran;
                                   }}));

}  // namespace
}  // namespace zel::platform
