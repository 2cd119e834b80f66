// The icons built into the program are the committed files, byte for byte, and the list
// refuses items it does not hold.
#include "host/icon_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"

namespace zel::host {
namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(IconDataTest, EmbeddedIconsEqualTheCommittedFiles) {
  ASSERT_EQ(IconCount(), 11);
  for (int item = 1; item <= IconCount(); ++item) {
    SCOPED_TRACE(item);
    const std::vector<uint8_t> file =
        ReadFile(std::string(ZEL_SOURCE_DIR) + "/host/icons/" + std::to_string(item) + ".gif");
    ASSERT_FALSE(file.empty());
    const auto bytes = IconBytes(item);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), file);
  }
}

TEST(IconDataTest, ItemsOutsideTheListRaise9) {
  for (int item : {0, -1, 12}) {
    SCOPED_TRACE(item);
    try {
      IconBytes(item);
      FAIL() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ui::kErrSubscriptOutOfRange);
    }
  }
}

}  // namespace
}  // namespace zel::host

namespace zel::host {
namespace {

// Whatever denser drawings are committed beside the icons are of the same picture: exactly
// their density times its size, and readable.
TEST(IconDataTest, DenseDrawingsAreTheirDensityTimesTheOneXSize) {
  for (int item = 1; item <= IconCount(); ++item) {
    SCOPED_TRACE(item);
    const ui::PicturePtr one = ui::DecodeGif(IconBytes(item));
    for (const DenseIcon& dense : DenseIconBytes(item)) {
      const ui::PicturePtr drawing = ui::DecodePicture(dense.bytes);
      EXPECT_EQ(drawing->Width(), static_cast<int>(one->Width() * dense.density + 0.5));
      EXPECT_EQ(drawing->Height(), static_cast<int>(one->Height() * dense.density + 0.5));
    }
  }
}

}  // namespace
}  // namespace zel::host
