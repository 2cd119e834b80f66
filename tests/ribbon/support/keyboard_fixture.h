// Keyboard tests type chords ("Alt", "Shift+Tab") through the window and read where the
// keyboard stands as short strings a table of cases can hold.
#pragma once

#include <string>
#include <vector>

#include "tests/ribbon/support/interaction_fixture.h"

namespace zel::test_support {

class KeyboardInteractionTest : public InteractionTest {
 protected:
  // Through the window's dispatch; a chord that does not parse fails the test.
  void Type(const char* chord);
  // "kind:index" of the keyboard focus, "" for none.
  std::string Focus() const;
  // "kind:index:keys" of each KeyTip shown, in the order the ribbon gives them.
  std::vector<std::string> KeyTips() const;
};

}  // namespace zel::test_support
