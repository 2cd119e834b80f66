// SDL's key codes and modifier bits as the toolkit's keys, checked with no display.
#include "ui/backends/sdl_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zel::ui {
namespace {

struct SdlKeyCase {
  const char* name;
  // Keys that type a character have that character as their code, while others such as F1 have bit
  // 30 set, so the code does not fit a narrower type.
  int32_t code;
  Key key;
};
void PrintTo(const SdlKeyCase& c, std::ostream* os) { *os << c.name; }

class SdlKeyTest : public testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyTest, Translates) { EXPECT_EQ(KeyOfSdl(GetParam().code), GetParam().key); }

// The first and last letter and digit guard the ends of the translated ranges. SDL names letters
// by their lower-case code, so 'A' (65) belongs to no key and must give kNone, as must a key the
// toolkit lacks.
INSTANTIATE_TEST_SUITE_P(Keys, SdlKeyTest,
                         testing::ValuesIn(std::vector<SdlKeyCase>{
                             {"LetterA", SDLK_a, Key::kA},
                             {"LetterZ", SDLK_z, Key::kZ},
                             {"Digit0", SDLK_0, Key::k0},
                             {"Digit9", SDLK_9, Key::k9},
                             {"F1", SDLK_F1, Key::kF1},
                             {"F10", SDLK_F10, Key::kF10},
                             {"F12", SDLK_F12, Key::kF12},
                             {"KeypadEnterIsReturn", SDLK_KP_ENTER, Key::kReturn},
                             {"RightAltIsAlt", SDLK_RALT, Key::kAlt},
                             {"LeftShift", SDLK_LSHIFT, Key::kShift},
                             {"Escape", SDLK_ESCAPE, Key::kEscape},
                             {"Home", SDLK_HOME, Key::kHome},
                             {"F13IsNotOurs", SDLK_F13, Key::kNone},
                             {"UpperCaseCodeIsNotALetter", 'A', Key::kNone},
                         }),
                         [](const testing::TestParamInfo<SdlKeyCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SdlModifiers, EitherSideCounts) {
  // SDL has separate bits for the left and right key, and both must end in the same modifier.
  EXPECT_EQ(ModifiersOfSdl(KMOD_RSHIFT), KeyModifiers::kShift);
  EXPECT_EQ(ModifiersOfSdl(KMOD_LCTRL | KMOD_RALT), KeyModifiers::kControl | KeyModifiers::kAlt);
  // SDL reports lock keys in the same mask. They must be dropped, or a shortcut would stop
  // matching while Num Lock is on.
  EXPECT_EQ(ModifiersOfSdl(KMOD_NUM | KMOD_CAPS), KeyModifiers::kNone);
}

}  // namespace
}  // namespace zel::ui
