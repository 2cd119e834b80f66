// Either packing of the PNG writer reads back as the very pixels written, alpha included:
// the art generator writes translucent pictures through it, the programs opaque frames.
#include "ui/render/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/support/png_reader.h"

namespace zel {
namespace {

// The name ends up in both the test's name and its output file, so it must be unique and hold only
// characters valid in each; distinct names also keep the two packings from overwriting each
// other's picture.
struct PackingCase {
  const char* name;
  ui::PngPacking packing;
};
void PrintTo(const PackingCase& c, std::ostream* os) { *os << c.name; }

class PngWriterTest : public testing::TestWithParam<PackingCase> {};

TEST_P(PngWriterTest, ReadsBackAsWrittenAlphaIncluded) {
  ui::Framebuffer frame(5, 3);
  // Alphas of 0, 1, 128 and 255; the colour under alpha 1 would be lost if it were multiplied by
  // alpha on the way.
  const uint32_t pixels[] = {0x00000000u, 0x80FF0000u, 0xFF00FF00u, 0x01020304u, 0xFFFFFFFFu};
  for (int y = 0; y < frame.Height(); ++y) {
    // Each row holds all five pixels, shifted by one: row 1 starts with 0x80FF0000. Swapped or
    // repeated rows would therefore show.
    for (int x = 0; x < frame.Width(); ++x) frame.Row(y)[x] = pixels[(x + y) % 5];
  }
  const std::filesystem::path dir = std::filesystem::path(ZEL_BINARY_DIR) / "test-output";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / (std::string("png_writer_") + GetParam().name + ".png")).string();
  ui::WritePng(frame, path, GetParam().packing);
  const ui::Framebuffer read = test_support::ReadPng(path);
  // A wrong size ends the test here and leaves the file on disk, whereas a pixel mismatch still
  // reaches the removal.
  ASSERT_EQ(read.Width(), frame.Width());
  ASSERT_EQ(read.Height(), frame.Height());
  EXPECT_EQ(read.Pixels(), frame.Pixels());
  std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Packings, PngWriterTest,
                         testing::Values(PackingCase{"Quick", ui::PngPacking::kQuick},
                                         PackingCase{"Compact", ui::PngPacking::kCompact}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel
