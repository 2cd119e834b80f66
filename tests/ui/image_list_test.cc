/*
 * Checks that ImageList numbers its pictures from one and raises a subscript error for an index
 * outside the list. The fixture adds two pictures, and the bounds tests reuse it with a table of
 * bad indexes.
 */
#include "ui/pictures/image_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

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
  // These compare shared pointers, so the list has to hand back the very object that was added,
  // not an equal copy.
  EXPECT_EQ(list_.Item(1), first_);
  EXPECT_EQ(list_.Item(2), second_);
}

struct OutsideItem {
  const char* name;
  int index;
};

void PrintTo(const OutsideItem& c, std::ostream* os) { *os << c.name; }

// ImageListTest is a plain fixture without parameters, so GetParam() comes from WithParamInterface
// instead of TestWithParam.
class ImageListBoundsTest : public ImageListTest,
                            public testing::WithParamInterface<OutsideItem> {};

TEST_P(ImageListBoundsTest, ItemOutsideTheListIsSubscriptOutOfRange) {
  const int index = GetParam().index;
  try {
    list_.Item(index);
    ADD_FAILURE() << "item " << index << " returned";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrSubscriptOutOfRange);
    EXPECT_EQ(e.Source(), "zel.ui");
    EXPECT_EQ(e.Description(),
              "Subscript out of range: image list has no item " + std::to_string(index));
  }
}

// With two items the valid indexes are 1 and 2, so 0 and 3 test the nearest miss on either side.
INSTANTIATE_TEST_SUITE_P(Bounds, ImageListBoundsTest,
                         testing::Values(OutsideItem{"Zero", 0}, OutsideItem{"Negative", -1},
                                         OutsideItem{"OnePastTheEnd", 3},
                                         OutsideItem{"Huge", 1 << 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmptyImageListTest, HasNoFirstItem) { EXPECT_THROW(ImageList().Item(1), Error); }

}  // namespace
}  // namespace zel::ui
