// The builders' error mode: each element operation is tried on its own and a failing one is
// skipped, so a build never fails.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zel {

template <class Step>
void Attempt(Step&& step) noexcept {
  try {
    step();
  } catch (...) {
    // Skipped on purpose: the next step runs whatever this one did.
  }
}

// Rounds to the nearest integer, halves to even, into a 16-bit signed integer; raises when the
// value does not fit, as a failing step.
int16_t RoundToInt16(double value);

}  // namespace zel
