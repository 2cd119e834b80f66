// The SVG decoder helper as the host meets it: a drawing that kills or stalls the helper is
// a refusal of the picture within the time limit, whatever the host did with its signals,
// and a host without the helper is told where it was looked for.
#include "ui/pictures/svg_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/platform/test_calls.h"
#include "tests/ui/support/svg_fixtures.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_limits.h"
#include "ui/platform/helper_process.h"

namespace zel::ui {
namespace {

using ::testing::HasSubstr;

// The description of the kErrInvalidPicture `call` raises.
std::string Refusal(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrInvalidPicture);
    return e.Description();
  }
  ADD_FAILURE() << "no error raised";
  return "";
}

// --- drawings that crash librsvg, handed to the helper without the host's scan before it

struct CrashCase {
  std::string name;
  std::function<std::vector<uint8_t>()> bytes;
  std::string reason;
  // Whether drawing it is right too: under the system call filter librsvg cannot load the
  // loader it would hand a nested drawing to, so the picture is drawn without it.
  bool may_draw_without_it = false;
};

void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

class HelperCrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(HelperCrashTest, IsARefusalOfThePictureAndNotTheHostsCrash) {
  const std::vector<uint8_t> bytes = GetParam().bytes();
  const std::string helper = FindSvgHelper("crash.svg");
  for (const auto& [width, height] : {std::pair{0, 0}, std::pair{8, 4}}) {
    try {
      const DecoderReply drawn = RunSvgHelper(helper, bytes, width, height, "crash.svg");
      EXPECT_TRUE(GetParam().may_draw_without_it) << "drawn " << width << " x " << height;
      EXPECT_EQ(drawn.rgba.front(), 0xFF0000FF) << "the red square alone";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), kErrInvalidPicture);
      EXPECT_THAT(e.Description(), HasSubstr("crash.svg: " + GetParam().reason));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, HelperCrashTest,
    ::testing::Values(CrashCase{"Convolution", test_support::ConvolutionThatAborts,
                                "the SVG decoder stopped (signal 6)"},
                      CrashCase{"ConvolutionInUtf16", test_support::ConvolutionInUtf16,
                                "not a readable SVG file"},
                      CrashCase{"ConvolutionNestedAsData", test_support::ConvolutionNestedAsData,
                                "the SVG decoder stopped (signal 6)", true}));

// --- drawings without end

struct SlowCase {
  std::string name;
  std::function<std::vector<uint8_t>()> bytes;
};

void PrintTo(const SlowCase& c, std::ostream* os) { *os << c.name; }

class SlowSvgTest : public ::testing::TestWithParam<SlowCase> {};

TEST_P(SlowSvgTest, IsRefusedInTimeAndLeavesNothingRunning) {
  const std::vector<uint8_t> bytes = GetParam().bytes();
  const double cpu_before = test_platform::ChildrenCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const std::string why = Refusal([&] { DecodeSvg(bytes); });
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  EXPECT_THAT(why, HasSubstr("takes longer than 2000 ms"));
  EXPECT_LT(took.count(), kSvgTimeLimitMs + 1000);
  EXPECT_LT(test_platform::ChildrenCpuSeconds() - cpu_before, 4.0)
      << "the helper's threads together";
  EXPECT_FALSE(test_platform::HasChildProcess()) << "every helper was reaped";
}

INSTANTIATE_TEST_SUITE_P(Drawings, SlowSvgTest,
                         ::testing::Values(SlowCase{"EndlessNoise", test_support::EndlessNoise},
                                           SlowCase{"ManyHugeBlurs", test_support::ManyHugeBlurs}));

// --- a host that set its signals its own way

struct SignalCase {
  std::string name;
  int signal;
  void (*disposition)(int);
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class HostSignalTest : public ::testing::TestWithParam<SignalCase> {
 protected:
  void SetUp() override { before_ = signal(GetParam().signal, GetParam().disposition); }
  void TearDown() override { signal(GetParam().signal, before_); }

 private:
  void (*before_)(int) = SIG_DFL;
};

TEST_P(HostSignalTest, DrawsAndRefusesAsEver) {
  const PicturePtr p = DecodeSvg(test_support::SquareWith(""));
  EXPECT_EQ(p->Width(), 4);
  ASSERT_EQ(p->BestFor(2).pixels->Width(), 8);
  EXPECT_THAT(Refusal([] { DecodeSvg(test_support::EndlessNoise()); }),
              HasSubstr("takes longer than 2000 ms"));
}

// The helper refuses a request by its header and quits before it reads the rest: the host's
// writes of the rest fail, and must neither raise SIGPIPE nor lose the helper's reply.
TEST_P(HostSignalTest, AHelperThatStopsReadingIsNoSignalToTheHost) {
  const std::vector<uint8_t> junk(size_t{8} << 20, 'x');
  const platform::HelperRun run = platform::RunHelper(
      FindSvgHelper("junk"), junk, {}, kSvgTimeLimitMs, MaxDecoderReplyBytes(), false);
  EXPECT_TRUE(run.end == platform::HelperRun::End::kExited ||
              run.end == platform::HelperRun::End::kUnreaped);
  std::string why;
  const std::optional<DecoderReply> reply = ParseDecoderReply(run.reply, 0, 0, why);
  ASSERT_TRUE(reply) << why;
  EXPECT_FALSE(reply->drawn);
  EXPECT_THAT(reply->message, HasSubstr("not one this decoder reads"));
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostSignalTest,
                         ::testing::Values(SignalCase{"ChildSignalsIgnored", SIGCHLD, SIG_IGN},
                                           SignalCase{"BrokenPipeDefault", SIGPIPE, SIG_DFL}));

// --- where the helper is

TEST(SvgHelperPlaceTest, AHostWithoutTheHelperIsToldWhereItWasLookedFor) {
  const std::string dir = std::filesystem::temp_directory_path() / "zel-no-helper" / "lib";
  EXPECT_THAT(Refusal([&] { FindSvgHelperFrom(dir, "icon.svg"); }),
              HasSubstr("icon.svg: the SVG decoder helper is not installed: looked in " + dir +
                        "/../libexec/zelribbon/zel-picture-decoder"));
}

TEST(SvgHelperPlaceTest, AHelperThatCannotStartIsARefusal) {
  EXPECT_THAT(Refusal([] {
                RunSvgHelper("/nonexistent/zel-picture-decoder", test_support::SquareWith(""), 0, 0,
                             "icon.svg");
              }),
              HasSubstr("icon.svg: the SVG decoder could not be started"));
}

TEST(SvgHelperPlaceTest, TheBuildTreeIsTheFallbackOnlyInsideIt) {
  const std::vector<std::string> outside = SvgHelperPlaces("/opt/x/lib");
  ASSERT_FALSE(outside.empty());
  EXPECT_EQ(outside.front(), "/opt/x/lib/../libexec/zelribbon/zel-picture-decoder");
  for (const std::string& place : outside) EXPECT_EQ(place.find(ZEL_BINARY_DIR), std::string::npos);
  const std::vector<std::string> inside = SvgHelperPlaces(ZEL_BINARY_DIR "/tests/ui");
  EXPECT_EQ(inside.size(), outside.size() + 1);
  EXPECT_EQ(inside.back(), ZEL_BINARY_DIR "/libexec/zelribbon/zel-picture-decoder");
}

}  // namespace
}  // namespace zel::ui
