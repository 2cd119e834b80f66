/*
 * Compares a rendered frame with a stored PNG, channel by channel, and turns the outcome into a
 * GoogleTest result. Matches rules out the cases it cannot compare first (an update run, a missing
 * or unreadable golden, another size) and only then walks the pixels. Failures that have a frame
 * worth seeing pass through WriteEvidence before the result is returned. The comparison and the
 * diff image share one channel measure and one tolerance, so they agree on which pixels differ.
 */
#include "tests/support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/support/png_reader.h"
#include "ui/data/error.h"
#include "ui/render/png_writer.h"

namespace zel::test_support {
namespace {

// Pixels hold red in the lowest byte and alpha in the highest, so this is red 255, green 0, blue
// 255, alpha 255.
constexpr uint32_t kMagenta = 0xFFFF00FFu;

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Takes the largest difference of the four channels, not their sum, and alpha counts too.
// 0xFF102030 against 0xFF102530 differs only in the second byte, 32 against 37, which gives 5.
int MaxChannelDiff(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
  }
  return worst;
}

// The channels come out in decimal, red first: kMagenta gives rgba(255,0,255,255).
std::string Hex(uint32_t p) {
  std::ostringstream s;
  s << "rgba(" << Channel(p, 0) << "," << Channel(p, 8) << "," << Channel(p, 16) << ","
    << Channel(p, 24) << ")";
  return s.str();
}

// The expected picture greyed and faded, with the differing pixels in magenta on top.
ui::Framebuffer DiffImage(const ui::Framebuffer& actual, const ui::Framebuffer& expected,
                          int tolerance) {
  // Takes its size from `actual` and reads `expected` at the same coordinates, so both must be
  // equally large; Matches checks that first.
  ui::Framebuffer diff(actual.Width(), actual.Height());
  for (int y = 0; y < diff.Height(); ++y) {
    for (int x = 0; x < diff.Width(); ++x) {
      const uint32_t e = expected.At(x, y);
      uint32_t out;
      if (MaxChannelDiff(actual.At(x, y), e) > tolerance) {
        out = kMagenta;
      } else {
        // The mean of the colours is cut to a third and lifted: black gives 170, a mean of 90
        // gives 30 + 170 = 200, and white gives 85 + 170 = 255.
        const uint32_t grey =
            (Channel(e, 0) + Channel(e, 8) + Channel(e, 16)) / 3 / 3 + 170;  // 170..255
        out = 0xFF000000u | grey | (grey << 8) | (grey << 16);
      }
      diff.Row(y)[x] = out;
    }
  }
  return diff;
}

}  // namespace

GoldenComparator::GoldenComparator(int tolerance)
    : GoldenComparator(tolerance, ZEL_GOLDEN_DIR, ZEL_TEST_OUTPUT_DIR) {}

GoldenComparator::GoldenComparator(int tolerance, std::string golden_dir, std::string output_dir)
    : tolerance_(tolerance),
      golden_dir_(std::move(golden_dir)),
      output_dir_(std::move(output_dir)) {}

bool GoldenComparator::UpdateRequested() {
  const char* flag = std::getenv("ZEL_UPDATE_GOLDENS");
  return flag && std::string(flag) == "1";
}

std::string GoldenComparator::GoldenPath(const std::string& name) const {
  return golden_dir_ + "/" + name + ".png";
}
std::string GoldenComparator::ActualPath(const std::string& name) const {
  return output_dir_ + "/" + name + ".actual.png";
}
std::string GoldenComparator::DiffPath(const std::string& name) const {
  return output_dir_ + "/" + name + ".diff.png";
}

::testing::AssertionResult GoldenComparator::Matches(const ui::Framebuffer& actual,
                                                     const std::string& name) const {
  // An update run returns here without comparing, so it passes whenever the file can be written.
  if (UpdateRequested()) return Update(actual, name);
  const std::string golden = GoldenPath(name);
  if (!std::filesystem::exists(golden)) {
    WriteEvidence(actual, nullptr, name);
    return ::testing::AssertionFailure()
           << "no golden " << golden << "; the frame is in " << ActualPath(name)
           << " (run the golden update script to create it)";
  }
  ui::Framebuffer expected;
  try {
    expected = ReadPng(golden);
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << e.what();
  }
  // Must come before the pixel loop, which reads the golden with the bounds of the actual frame.
  if (expected.Width() != actual.Width() || expected.Height() != actual.Height()) {
    WriteEvidence(actual, nullptr, name);
    return ::testing::AssertionFailure()
           << name << ": size " << actual.Width() << "x" << actual.Height() << ", golden "
           << expected.Width() << "x" << expected.Height() << "; actual in " << ActualPath(name);
  }
  int differing = 0;
  int first_x = -1, first_y = -1;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      // The tolerance is inclusive: at 2, a difference of 2 passes and 3 counts.
      if (MaxChannelDiff(actual.At(x, y), expected.At(x, y)) <= tolerance_) continue;
      // The scan goes row by row, so the pixel kept is the leftmost one of the topmost differing
      // row.
      if (differing++ == 0) {
        first_x = x;
        first_y = y;
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  WriteEvidence(actual, &expected, name);
  return ::testing::AssertionFailure()
         << name << ": " << differing << " pixel(s) differ by more than " << tolerance_
         << "; first at (" << first_x << ", " << first_y << "): actual "
         << Hex(actual.At(first_x, first_y)) << ", golden " << Hex(expected.At(first_x, first_y))
         << "; wrote " << ActualPath(name) << " and " << DiffPath(name);
}

::testing::AssertionResult GoldenComparator::Update(const ui::Framebuffer& actual,
                                                    const std::string& name) const {
  try {
    std::filesystem::create_directories(golden_dir_);
    ui::WritePng(actual, GoldenPath(name));
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << "cannot update golden: " << e.what();
  }
  std::cout << "updated golden " << GoldenPath(name) << "\n";
  return ::testing::AssertionSuccess();
}

void GoldenComparator::WriteEvidence(const ui::Framebuffer& actual, const ui::Framebuffer* expected,
                                     const std::string& name) const {
  // A failed write is added as a failure of its own and does not escape, so the caller still
  // returns its message about the mismatch.
  try {
    std::filesystem::create_directories(output_dir_);
    // An empty frame can arrive here through the size check and has no pixels to write.
    if (actual.Width() > 0 && actual.Height() > 0) ui::WritePng(actual, ActualPath(name));
    if (expected) ui::WritePng(DiffImage(actual, *expected, tolerance_), DiffPath(name));
  } catch (const std::exception& e) {
    ADD_FAILURE() << "cannot write the failure images: " << e.what();
  }
}

}  // namespace zel::test_support
