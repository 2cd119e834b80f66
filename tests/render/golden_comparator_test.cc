/*
 * Checks the golden comparator's verdicts, its failure message and the files it leaves behind.
 * Each test gets a folder named after itself, where the setup writes the golden that the
 * comparators read, while their evidence goes to a sibling folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/golden.h"
#include "tests/support/png_reader.h"
#include "ui/render/png_writer.h"

namespace zel::test_support {
namespace {

namespace fs = std::filesystem;

// A comparator over a scratch golden folder holding one 3 x 2 golden, "g".
class GoldenComparatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GoldenComparator::UpdateRequested()) GTEST_SKIP() << "goldens are being rewritten";
    root_ = fs::path(ZEL_BINARY_DIR) / "test-output" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an interrupted run left; an old output folder would fail the test that expects
    // none.
    fs::remove_all(root_);
    fs::create_directories(root_ / "golden");
    golden_.Fill(golden_.Bounds(), 0xFF102030u);
    ui::WritePng(golden_, (root_ / "golden" / "g.png").string());
  }
  void TearDown() override { fs::remove_all(root_); }

  GoldenComparator Comparator(int tolerance) const {
    return GoldenComparator(tolerance, (root_ / "golden").string(), (root_ / "out").string());
  }

  fs::path root_;
  ui::Framebuffer golden_{3, 2};
};

TEST_F(GoldenComparatorTest, PassesWithinTheToleranceAndWritesNothing) {
  ui::Framebuffer near = golden_;
  // The box's right and bottom edges are exclusive, so only pixel (2, 1) changes. 0x3A - 0x30 is
  // 10, exactly the tolerance, which must still pass.
  near.Fill({2, 1, 3, 2}, 0xFF10203Au);  // red channel off by 10
  EXPECT_TRUE(Comparator(10).Matches(near, "g"));
  EXPECT_FALSE(fs::exists(root_ / "out"));
}

TEST_F(GoldenComparatorTest, FailsPastTheToleranceNamingTheFirstPixelAndWritesEvidence) {
  ui::Framebuffer off = golden_;
  // Two pixels, (1, 1) and (2, 1), are off by 0x3B - 0x30 = 11, one past the tolerance.
  off.Fill({1, 1, 3, 2}, 0xFF10203Bu);
  const ::testing::AssertionResult r = Comparator(10).Matches(off, "g");
  ASSERT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("2 pixel(s)"), std::string::npos) << r.message();
  EXPECT_NE(std::string(r.message()).find("first at (1, 1)"), std::string::npos) << r.message();
  EXPECT_EQ(ReadPng((root_ / "out" / "g.actual.png").string()).Pixels(), off.Pixels());
  const ui::Framebuffer diff = ReadPng((root_ / "out" / "g.diff.png").string());
  // A differing pixel is painted opaque magenta in the diff; a matching one must not be.
  EXPECT_EQ(diff.At(1, 1), 0xFFFF00FFu);
  EXPECT_NE(diff.At(0, 0), 0xFFFF00FFu);
}

TEST_F(GoldenComparatorTest, MissingGoldenFailsAndIsNotCreated) {
  // At tolerance 255 no channel difference can fail, so the missing file has to be the cause.
  EXPECT_FALSE(Comparator(255).Matches(golden_, "absent"));
  EXPECT_FALSE(fs::exists(root_ / "golden" / "absent.png"));
}

TEST_F(GoldenComparatorTest, SizeMismatchFails) {
  // One row more than the 3 x 2 golden, again at a tolerance that rules out colour as the cause.
  EXPECT_FALSE(Comparator(255).Matches(ui::Framebuffer(3, 3), "g"));
}

}  // namespace
}  // namespace zel::test_support
