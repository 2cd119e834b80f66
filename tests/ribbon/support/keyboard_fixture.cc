/*
 * Types parsed chords through the fixture's window, and flattens the ribbon's keyboard focus and
 * shown KeyTips into strings that compare directly.
 */
#include "tests/ribbon/support/keyboard_fixture.h"

#include <optional>

#include "ribbon/keyboard/keyboard.h"
#include "ui/core/key.h"

namespace zel::test_support {

void KeyboardInteractionTest::Type(const char* chord) {
  const std::optional<ui::KeyChord> k = ui::ParseKeyChord(chord);
  // A failed ASSERT returns from Type before k is dereferenced, but the calling test carries on
  // with its next statement.
  ASSERT_TRUE(k) << chord;
  window_.TypeKey(k->key, k->modifiers);
}

std::string KeyboardInteractionTest::Focus() const {
  const std::optional<KeyItem> f = r_.KeyboardFocus();
  return f ? std::string(KeyItemKindName(f->kind)) + ":" + std::to_string(f->index) : "";
}

std::vector<std::string> KeyboardInteractionTest::KeyTips() const {
  std::vector<std::string> out;
  for (const ShownKeyTip& t : r_.ShownKeyTips()) {
    out.push_back(std::string(KeyItemKindName(t.kind)) + ":" + std::to_string(t.index) + ":" +
                  t.keys);
  }
  return out;
}

}  // namespace zel::test_support
