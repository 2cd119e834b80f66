/*
 * Converts a stored value to the type the caller asks for, or throws. The integer conversions and
 * ToColor share WholeNumber, which brings booleans, doubles and numeric strings to 64 bits; the
 * narrower range of the target is checked only after that. Strings are read by ParseNumber, for
 * ToBool as well. A value that cannot be read as the target ends in a type mismatch, a number that
 * does not fit in an overflow.
 */
#include "ui/data/variant.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/json_text.h"

namespace zel::ui {
namespace {

// A number as a string can hold it: a whole number keeps all 64 bits, anything with a
// fraction or an exponent goes through double.
using Number = std::variant<int64_t, double>;

// ToString accepts every kind of value and never comes back here, so building the message cannot
// recurse.
[[noreturn]] void Mismatch(const Variant& value, std::string_view target) {
  // Cut short and escaped: the value may be a whole hostile file.
  std::string shown = value.IsString()  ? "\"" + EchoText(value.ToString()) + "\""
                      : value.IsEmpty() ? std::string("an empty value")
                                        : value.ToString();
  throw Error(kErrTypeMismatch, kToolkitSource,
              "Type mismatch: cannot convert " + shown + " to " + std::string(target));
}

[[noreturn]] void Overflow() { throw Error(kErrOverflow, kToolkitSource, "Overflow"); }

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  size_t first = text.find_first_not_of(kBlanks);
  // Blank text has to leave here, since substr throws when its start lies past the end.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Decimal notation only: [+|-]digits[.digits][e[+|-]digits]; no hex, no "inf" or "nan".
std::optional<Number> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  std::string_view body = text;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) body.remove_prefix(1);
  size_t i = 0;
  size_t digits = 0;
  auto skip_digits = [&] {
    size_t start = i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i;
    return i - start;
  };
  digits += skip_digits();
  bool whole = true;
  if (i < body.size() && body[i] == '.') {
    ++i;
    digits += skip_digits();
    whole = false;
  }
  // Digits on either side of the point count together: "5." and ".5" pass, "." and "+" do not.
  // Empty text also stops here, which makes reading text[0] below valid.
  if (digits == 0) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    if (skip_digits() == 0) return std::nullopt;
    whole = false;
  }
  // Anything left over, as in "12px", makes the whole text no number.
  if (i != body.size()) return std::nullopt;
  // from_chars takes a leading '-' but not a '+'.
  std::string_view number = text[0] == '+' ? text.substr(1) : text;
  const char* end = number.data() + number.size();
  // A whole number too big for 64 bits overflows here instead of falling through to double and
  // losing digits.
  if (whole) {
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    if (ec == std::errc::result_out_of_range) Overflow();
    if (ec == std::errc() && ptr == end) return value;
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), end, value);
  if (ec == std::errc::result_out_of_range) Overflow();
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// At a tie, halving first picks the even neighbour: 2.5 / 2 = 1.25 rounds to 1 and gives 2, while
// 3.5 / 2 = 1.75 rounds to 2 and gives 4.
double RoundHalfToEven(double x) {
  double rounded = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5) rounded = 2.0 * std::round(x / 2.0);
  return rounded;
}

int64_t DoubleToInt64(double x) {
  // NaN compares false with both limits below and would slip through to a cast that is undefined
  // for it.
  if (!std::isfinite(x)) Overflow();
  double rounded = RoundHalfToEven(x);
  // 2^63 is exact in a double; every double below it converts without overflow.
  if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) Overflow();
  return static_cast<int64_t>(rounded);
}

// True counts as -1. Empty values and strings that are not numbers drop through to Mismatch, where
// `target` only words the message.
int64_t WholeNumber(const Variant& value, std::string_view target) {
  const auto& raw = value.Raw();
  if (const bool* b = std::get_if<bool>(&raw)) return *b ? -1 : 0;
  if (const int64_t* i = std::get_if<int64_t>(&raw)) return *i;
  if (const double* d = std::get_if<double>(&raw)) return DoubleToInt64(*d);
  if (const std::string* s = std::get_if<std::string>(&raw)) {
    if (std::optional<Number> number = ParseNumber(*s)) {
      // Whole numbers in strings skip double, so "9007199254740993" (2^53 + 1) stays exact.
      if (const int64_t* i = std::get_if<int64_t>(&*number)) return *i;
      return DoubleToInt64(std::get<double>(*number));
    }
  }
  Mismatch(value, target);
}

// The range is tested after rounding: 32767.5 has become 32768 by now and overflows an int16_t.
template <typename T>
T Narrow(int64_t value) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) Overflow();
  return static_cast<T>(value);
}

}  // namespace

// Numbers are compared with zero unrounded, so 0.4 is true although ToInt64 makes it 0. Strings
// may be True or False in any case, or a number; other text and empty values are a mismatch.
bool Variant::ToBool() const {
  if (const bool* b = std::get_if<bool>(&value_)) return *b;
  if (const int64_t* i = std::get_if<int64_t>(&value_)) return *i != 0;
  if (const double* d = std::get_if<double>(&value_)) return *d != 0.0;
  if (const std::string* s = std::get_if<std::string>(&value_)) {
    std::string_view text = TrimBlanks(*s);
    if (EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "False")) return false;
    if (std::optional<Number> number = ParseNumber(text)) {
      return std::visit([](auto n) { return n != 0; }, *number);
    }
  }
  Mismatch(*this, "Boolean");
}

int16_t Variant::ToInt16() const { return Narrow<int16_t>(WholeNumber(*this, "Integer")); }

int32_t Variant::ToInt32() const { return Narrow<int32_t>(WholeNumber(*this, "Long")); }

int64_t Variant::ToInt64() const { return WholeNumber(*this, "64-bit integer"); }

// Negative 32-bit values name the same bits as their unsigned counterparts, the way system
// colours such as 0x80000008 are often written as -2147483640.
uint32_t Variant::ToColor() const {
  int64_t value = WholeNumber(*this, "colour");
  // Accepts -2^31 to 2^32 - 1; the cast then wraps modulo 2^32, so -1 becomes 0xFFFFFFFF.
  if (value < std::numeric_limits<int32_t>::min() || value > 0xFFFFFFFFll) Overflow();
  return static_cast<uint32_t>(value);
}

// An empty value gives "" here, where the other conversions throw.
std::string Variant::ToString() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          // to_chars writes the shortest text that reads back as the same number, at most 24
          // characters for a double and 20 for an int64_t. It adds no terminator, so the length
          // comes from result.ptr. A double 1.0 prints as "1", which ParseNumber reads as an
          // integer.
          char buffer[32];
          auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
          return std::string(buffer, result.ptr);
        }
      },
      value_);
}

}  // namespace zel::ui
