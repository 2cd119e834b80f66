// Text a host gave as it came, not as UTF-8, reaches the accessibility bus only as valid UTF-8:
// D-Bus ends the process on anything else, as soon as a screen reader reads the tree.
#include <gtest/gtest.h>

#include <string>

#include "a11y/atk/atk_object.h"
#include "a11y/atk/atk_tree.h"

namespace zel::a11y {
namespace {

struct TextCase {
  const char* name;
  std::string given;
  std::string read;  // what ATK answers
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class AtkTextTest : public testing::TestWithParam<TextCase> {
 protected:
  // One button holding the case's text as its name and description.
  void SetUp() override {
    ui::AccessibleNode button;
    button.id = "button/b";
    button.role = ui::AccessibleRole::kPushButton;
    button.name = GetParam().given;
    button.description = GetParam().given;
    button.actions = {"click"};
    ui::AccessibleNode bar;
    bar.id = "ribbon";
    bar.role = ui::AccessibleRole::kToolBar;
    bar.children.push_back(std::move(button));
    state_.SetTree(std::move(bar));
  }
  void TearDown() override {
    for (auto& [id, object] : state_.objects) {
      DetachAtkObject(object);
      g_object_unref(object);
    }
  }
  BridgeState state_;
};

TEST_P(AtkTextTest, NameAndDescriptionAreValidUtf8) {
  AtkObject* button = state_.ObjectOf("button/b");
  ASSERT_NE(button, nullptr);
  for (const gchar* text : {atk_object_get_name(button), atk_object_get_description(button)}) {
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(g_utf8_validate(text, -1, nullptr));
    EXPECT_EQ(std::string(text), GetParam().read);
  }
}

const std::string kReplacement = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Texts, AtkTextTest,
    testing::Values(TextCase{"ValidTextAsGiven", "Caf\xC3\xA9", "Caf\xC3\xA9"},
                    TextCase{"Latin1Byte", "Caf\xE9", "Caf" + kReplacement},
                    TextCase{"StrayContinuation", "\x80ok", kReplacement + "ok"},
                    TextCase{"EncodedSurrogate", "a\xED\xA0\x80",
                             "a" + kReplacement + kReplacement + kReplacement},
                    TextCase{"CutShort", "end\xE2\x82", "end" + kReplacement + kReplacement}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::a11y
