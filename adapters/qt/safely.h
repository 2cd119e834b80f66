// Qt is not exception safe: nothing may leave an event handler or a slot. The ribbon's own
// handlers already report what they throw; this catches what the ribbon refuses.
#pragma once

#include <QtGlobal>
#include <exception>

namespace zel::qt {

template <typename Call>
void Safely(Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    qWarning("ZelRibbon: %s", e.what());
  } catch (...) {
    qWarning("ZelRibbon: unknown error");
  }
}

}  // namespace zel::qt
