#include "tests/skins/support/test_resources.h"

#include <array>
#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::skins::testing {

namespace {

constexpr std::array<uint8_t, 35> kTinyGif = {
    'G',  'I',  'F',  '8',  '9', 'a',  // signature
    0x01, 0x00, 0x01, 0x00,            // logical screen 1 x 1
    0x80, 0x00, 0x00,                  // global colour table of 2 entries
    0x00, 0x00, 0x00,                  // colour 0: black
    0xFF, 0xFF, 0xFF,                  // colour 1: white
    0x2C,                              // image descriptor
    0x00, 0x00, 0x00, 0x00,            // at 0,0
    0x01, 0x00, 0x01, 0x00,            // 1 x 1
    0x00,                              // no local table, not interlaced
    0x02,                              // LZW minimum code size
    0x02, 0x44, 0x01,                  // one data block: clear, index 0, end
    0x00,                              // block terminator
    0x3B,                              // trailer
};

constexpr std::array<uint8_t, 10> kCorruptGif = {'G', 'I',  'F',  '8',  '9',
                                                 'a', 0x01, 0x00, 0x01, 0x00};

}  // namespace

ResourceSource TestResources() {
  return [](std::string_view type, int id) -> std::span<const uint8_t> {
    if (type == kTestType && id == kTinyGifId) return kTinyGif;
    if (type == kTestType && id == kCorruptGifId) return kCorruptGif;
    throw ui::Error(ui::kErrResourceNotFound, "zel.skins.test",
                    "No resource " + std::string(type) + "/" + std::to_string(id));
  };
}

}  // namespace zel::skins::testing
