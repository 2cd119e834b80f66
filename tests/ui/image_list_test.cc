#include "ui/model/image_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::ui {
namespace {

class ImageListTest : public testing::Test {
 protected:
  ImageListTest() {
    list_.Add(first_);
    list_.Add(second_);
  }

  PicturePtr first_ = std::make_shared<const Picture>(1, 1, std::vector<uint32_t>{0xFF0000FFu});
  PicturePtr second_ = std::make_shared<const Picture>(2, 1, std::vector<uint32_t>(2));
  ImageList list_;
};

TEST_F(ImageListTest, ItemsAreNumberedFromOne) {
  ASSERT_EQ(list_.Count(), 2);
  EXPECT_EQ(list_.Item(1), first_);
  EXPECT_EQ(list_.Item(2), second_);
}

class ImageListBoundsTest : public ImageListTest, public testing::WithParamInterface<int> {};

TEST_P(ImageListBoundsTest, ItemOutsideTheListIsSubscriptOutOfRange) {
  try {
    list_.Item(GetParam());
    ADD_FAILURE() << "item " << GetParam() << " returned";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrSubscriptOutOfRange);
    EXPECT_EQ(e.Source(), "zel.ui");
    EXPECT_EQ(e.Description(),
              "Subscript out of range: image list has no item " + std::to_string(GetParam()));
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, ImageListBoundsTest, testing::Values(0, -1, 3, 1 << 30));

TEST(EmptyImageListTest, HasNoFirstItem) { EXPECT_THROW(ImageList().Item(1), Error); }

}  // namespace
}  // namespace zel::ui
