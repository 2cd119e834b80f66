/*
 * Keeps, for each thread, a pointer to the sink of the innermost live scope, where swallowed
 * failures are recorded, and supplies the 16-bit rounding that throws on a misfit.
 */
#include "ribbon/build/attempt.h"

#include <cfenv>

#include "ribbon/tables.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

thread_local const ui::HandlerErrors* current_errors = nullptr;

}  // namespace

SwallowedInto::SwallowedInto(const ui::HandlerErrors& errors) : previous_(current_errors) {
  current_errors = &errors;
}

SwallowedInto::~SwallowedInto() { current_errors = previous_; }

void SwallowedInto::Record() noexcept {
  if (current_errors != nullptr) current_errors->RecordSwallowed();
}

int16_t RoundToInt16(double value) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double r = std::nearbyint(value);
  // Negating the in-range test makes NaN throw too; 32767.5 rounds to 32768 and throws.
  if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max())) {
    throw Error(ui::kErrOverflow, kRibbonSource, "Overflow");
  }
  return static_cast<int16_t>(r);
}

}  // namespace zel
