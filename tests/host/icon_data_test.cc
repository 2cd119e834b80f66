// The icons built into the program are the committed files, byte for byte, and the list
// refuses items it does not hold.
#include "host/icon_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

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
