// Dense ribbons made, drawn and dropped on several threads at once: the skin pictures and
// their resamplings they share are looked up, made and let go of under their tables' locks,
// and (under ThreadSanitizer) without a data race.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "zelribbon/embedded_ribbon.h"

namespace zel::reliability {
namespace {

constexpr int kThreads = 4;
constexpr int kRounds = 6;

void DenseRibbonRounds(std::string& failure) {
  try {
    for (int round = 0; round < kRounds; ++round) {
      EmbeddedRibbon embedded(640 * 2, 2.0);
      embedded.Ribbon().SetTheme(static_cast<int16_t>(round % 3));
      embedded.Ribbon().Refresh();
      std::vector<uint8_t> pixels(static_cast<size_t>(embedded.PixelWidth()) * 4 *
                                  static_cast<size_t>(embedded.PixelHeight()));
      embedded.Render(pixels.data(), embedded.PixelWidth() * 4, PixelFormat::kRGBA8888);
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
}

TEST(Concurrency, DenseRibbonsOnSeveralThreadsShareTheirSkins) {
  std::vector<std::string> failures(static_cast<size_t>(kThreads));
  std::vector<std::thread> threads;
  for (std::string& failure : failures) threads.emplace_back(DenseRibbonRounds, std::ref(failure));
  for (std::thread& t : threads) t.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

}  // namespace
}  // namespace zel::reliability
