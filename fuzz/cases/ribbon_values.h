// The values a fuzzed host hands the ribbon, read from the input: IDs that often match,
// texts of any bytes, variants of every kind, mouse buttons and points that mostly land on
// an element.
#pragma once

#include <string>

#include "fuzz/cases/byte_reader.h"
#include "ribbon/zel_ribbon.h"
#include "ui/core/input.h"
#include "ui/data/variant.h"

namespace zel::fuzz {

class RibbonValues {
 public:
  RibbonValues(ByteReader& in, const ZelRibbon& ribbon) : in_(in), ribbon_(ribbon) {}

  // Mostly one of four one-character IDs, so that tabs, categories and buttons find each
  // other; sometimes any bytes at all.
  std::string Id();
  // Any bytes: invalid UTF-8, lone CR and LF and CR LF pairs included.
  std::string Text();
  // An ID the tables hold, or a new one.
  std::string TabRef();
  std::string CatRef();
  ui::Variant AnyVariant();
  ui::MouseButton AnyButton();
  // Control pixels: over a chosen element most of the time, anywhere (far outside included)
  // else.
  void Point(int& x, int& y);
  ui::InputEvent Event(ui::InputType type, ui::MouseButton button);

 private:
  ByteReader& in_;
  const ZelRibbon& ribbon_;
};

}  // namespace zel::fuzz
