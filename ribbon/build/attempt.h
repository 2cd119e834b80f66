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

// A value read inside the error mode: what `read` returns, or `fallback` when it fails. The
// fallback is written at the call, so what a failed read does to the layout is plain to see.
// Meant for plain values, whose copy cannot fail.
template <class T, class Read>
T AttemptOr(T fallback, Read&& read) noexcept {
  try {
    return read();
  } catch (...) {
    return fallback;
  }
}

// Rounds to the nearest integer, halves to even, into a 16-bit signed integer; raises when the
// value does not fit, as a failing step.
int16_t RoundToInt16(double value);

}  // namespace zel
