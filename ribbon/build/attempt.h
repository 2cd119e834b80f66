// The builders' error mode: each element operation is tried on its own and a failing one is
// skipped, so a build never fails. What is skipped is recorded, silently, in the error sink of
// the ribbon whose routine is running.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "ui/data/error_sink.h"

namespace zel {

// For as long as it lives, the failures Attempt skips on this thread are recorded in `errors`;
// outside every such scope they are skipped unrecorded. Scopes nest, so a ribbon whose routine
// runs inside another's (through DoEvents) records into its own sink and hands back.
class SwallowedInto {
 public:
  explicit SwallowedInto(const ui::HandlerErrors& errors);
  ~SwallowedInto();
  SwallowedInto(const SwallowedInto&) = delete;
  SwallowedInto& operator=(const SwallowedInto&) = delete;

  // Inside a catch block: records the exception being handled in the current scope's sink.
  static void Record() noexcept;

 private:
  const ui::HandlerErrors* previous_;
};

template <class Step>
void Attempt(Step&& step) noexcept {
  try {
    step();
  } catch (...) {
    // Skipped on purpose: the next step runs whatever this one did.
    SwallowedInto::Record();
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
    SwallowedInto::Record();
    return fallback;
  }
}

// Rounds to the nearest integer, halves to even, into a 16-bit signed integer; raises when the
// value does not fit, as a failing step.
int16_t RoundToInt16(double value);

}  // namespace zel
