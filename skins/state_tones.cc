#include "skins/state_tones.h"

#include <array>
#include <string>

#include "skins/catalogue.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::skins {
namespace {

// {light, dark}: a frame's fill and its border.
constexpr std::array<StateTones, kThemeCount> kTones = {{
    // BLACK: amber.
    {{0x8BCFF6, 0x1B89C8},
     {0x1293DD, 0x115983},
     {0x43B1F0, 0x146696},
     {0x139BEB, 0x125D88},
     {0x1083C5, 0x0F4E72}},
    // BLUE: blue.
    {{0xF9E4D2, 0xE09D61},
     {0xF1C39A, 0xB26623},
     {0xF5D6BA, 0xD07728},
     {0xF3CBA8, 0xBE6D25},
     {0xEFBB8E, 0xA55E20}},
    // SILVER: teal, kept light by its grey caption.
    {{0xF5F5E5, 0xABAF4A},
     {0xE6E7C0, 0x6C6F2F},
     {0xEEEFD5, 0x7B7E35},
     {0xE9EBC9, 0x747732},
     {0xE3E5B9, 0x65672B}},
}};

}  // namespace

const StateTones& StateTonesOf(int16_t theme) {
  if (theme < kThemeBlack || theme > kThemeSilver) {
    throw ui::Error(ui::kErrSubscriptOutOfRange, kSkinsSource,
                    "Theme " + std::to_string(theme) + " is none of the three themes");
  }
  return kTones[theme];
}

}  // namespace zel::skins
