// Watches one ribbon from outside: notes every panel build, counts the clicks the toolkit
// hands to the button hit areas, and checks the invariants that must hold between any two
// host calls or pointer events, whatever the host did before.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ribbon/zel_ribbon.h"

namespace zel::fuzz {

// A broken invariant: a fault of the control, never of its input.
class InvariantBroken : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class RibbonWatch {
 public:
  // Wraps the TabMouse and ButMouse click handlers and takes the surface's error sink; the
  // ribbon must outlive the watch and keep its handlers (the wrappers refer back to it).
  explicit RibbonWatch(ZelRibbon& ribbon);
  RibbonWatch(const RibbonWatch&) = delete;
  RibbonWatch& operator=(const RibbonWatch&) = delete;

  // Refresh through the watch, so that the build is noted.
  void Refresh();
  // For host handlers that call ZelRibbon::Refresh themselves.
  void NoteBuild();

  // Raises InvariantBroken naming the first invariant that does not hold:
  // - the eight tab families, the eleven category families and the eleven button families
  //   each have the same loaded indexes within their kind;
  // - the tab and category families reach no further than their tables;
  // - the button families' upper bound is the number of buttons the shown blocks matched
  //   when they were built (a category ID shown twice places its buttons twice);
  // - no mouse or click handler of the control has raised an error since the last check.
  void Check() const;

  // Clicks the toolkit dispatched to a ButMouse element.
  int64_t ButMouseClicks() const { return but_mouse_clicks_; }

 private:
  int ExpectedButtons() const;

  ZelRibbon& ribbon_;
  mutable std::string handler_error_;
  int buttons_at_build_ = 0;  // ButCount when the panel was last built
  int64_t but_mouse_clicks_ = 0;
};

}  // namespace zel::fuzz
