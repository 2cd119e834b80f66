// What a saved property set can hold, with the conversions the controls need.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "zelribbon/export.h"

namespace zel::ui {

class ZEL_API Variant {
 public:
  Variant() = default;
  Variant(bool v) : value_(v) {}
  Variant(int v) : value_(static_cast<int64_t>(v)) {}
  Variant(int64_t v) : value_(v) {}
  Variant(uint32_t v) : value_(static_cast<int64_t>(v)) {}
  Variant(double v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
  bool IsDouble() const { return std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }

  // Any non-zero number is true, zero false; "True"/"False" in any letter case and numeric
  // strings convert; anything else (empty included) raises kErrTypeMismatch.
  bool ToBool() const;
  // Whole numbers (and numeric strings, Booleans as -1/0); raises kErrTypeMismatch for what
  // is not a number and kErrOverflow for what does not fit.
  int16_t ToInt16() const;
  int32_t ToInt32() const;
  int64_t ToInt64() const;
  uint32_t ToColor() const;  // a 32-bit colour: any value 0 .. 0xFFFFFFFF
  std::string ToString() const;

  bool operator==(const Variant&) const = default;

  const std::variant<std::monostate, bool, int64_t, double, std::string>& Raw() const {
    return value_;
  }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string> value_;
};

}  // namespace zel::ui

namespace zel {
using ui::Variant;
}  // namespace zel
