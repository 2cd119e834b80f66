/*
 * Holds named values as a list of key and value pairs and turns them to and from a JSON object.
 * Write drops an entry whose value equals the default it is given, and Read hands back the
 * caller's default for a missing key, so the two need to be called with the same default. Write
 * refuses values that JSON could not carry back, and FromJson refuses nested and null ones.
 */
#include "ui/model/property_bag.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::ui {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void FormatError(std::string description) {
  throw Error(kErrFileFormat, kToolkitSource, std::move(description));
}

// Integers and doubles are one kind of value here: a default of 1 matches a stored 1.0.
bool SameValue(const Variant& a, const Variant& b) {
  // The range test has to come before the cast, since converting a double outside int64_t is
  // undefined: 2^63 is refused, -2^63 is accepted. A NaN already fails the first comparison.
  auto number_and_double = [](const Variant& n, const Variant& d) {
    double x = std::get<double>(d.Raw());
    int64_t i = std::get<int64_t>(n.Raw());
    // Comparing in double alone would let 2^53 + 1 equal 2^53.
    return x == std::trunc(x) && x >= -9223372036854775808.0 && x < 9223372036854775808.0 &&
           static_cast<int64_t>(x) == i;
  };
  if (a.IsInteger() && b.IsDouble()) return number_and_double(a, b);
  if (a.IsDouble() && b.IsInteger()) return number_and_double(b, a);
  return a == b;
}

// A value that JSON cannot carry back would silently vanish or break the next load.
void CheckStorable(std::string_view key, const Variant& value) {
  // An empty value, a NaN or an infinity would be written as null, which FromJsonValue refuses.
  bool storable =
      !value.IsEmpty() && !(value.IsDouble() && !std::isfinite(std::get<double>(value.Raw())));
  if (!storable) {
    throw Error(kErrTypeMismatch, kToolkitSource,
                "Type mismatch: property \"" + std::string(key) + "\" cannot store " +
                    (value.IsEmpty() ? std::string("an empty value") : value.ToString()));
  }
}

Json ToJsonValue(const Variant& value) {
  return std::visit(
      [](const auto& v) -> Json {
        // Neither Write nor FromJson lets an empty value in, but std::visit must handle each
        // alternative.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
          return nullptr;
        } else {
          return v;
        }
      },
      value.Raw());
}

Variant FromJsonValue(const std::string& key, const Json& value) {
  switch (value.type()) {
    case Json::value_t::boolean:
      return value.get<bool>();
    case Json::value_t::number_integer:
      return value.get<int64_t>();
    case Json::value_t::number_unsigned:
      // The parser gives non-negative integers this type, so a plain 5 passes here; 2^63 is
      // refused rather than wrapped to a negative number.
      if (value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        FormatError("property \"" + key + "\" holds a number out of range");
      }
      return static_cast<int64_t>(value.get<uint64_t>());
    case Json::value_t::number_float:
      return value.get<double>();
    case Json::value_t::string:
      return value.get<std::string>();
    default:
      FormatError("property \"" + key + "\" holds " + value.type_name() +
                  ", not a Boolean, number or string");
  }
}

}  // namespace

Variant PropertyBag::Read(std::string_view key, const Variant& default_value) const {
  auto it = std::find_if(values_.begin(), values_.end(),
                         [&](const auto& entry) { return entry.first == key; });
  return it != values_.end() ? it->second : default_value;
}

void PropertyBag::Write(std::string_view key, const Variant& value, const Variant& default_value) {
  auto it = std::find_if(values_.begin(), values_.end(),
                         [&](const auto& entry) { return entry.first == key; });
  // With a default of 1, writing 1.0 over a stored 5 removes the entry, and Contains then reports
  // false.
  if (SameValue(value, default_value)) {
    if (it != values_.end()) values_.erase(it);
    return;
  }
  CheckStorable(key, value);
  if (it != values_.end()) {
    // Replacing in place keeps the key's position in Keys and ToJson; a key removed and written
    // again goes to the end.
    it->second = value;
  } else {
    values_.emplace_back(std::string(key), value);
  }
}

bool PropertyBag::Contains(std::string_view key) const {
  return std::any_of(values_.begin(), values_.end(),
                     [&](const auto& entry) { return entry.first == key; });
}

std::vector<std::string> PropertyBag::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

std::string PropertyBag::ToJson() const {
  Json object = Json::object();
  for (const auto& [key, value] : values_) object[key] = ToJsonValue(value);
  try {
    return object.dump(2);
  } catch (const Json::exception& e) {  // text that is not UTF-8
    FormatError(std::string("cannot write the properties as JSON: ") + e.what());
  }
}

PropertyBag PropertyBag::FromJson(std::string_view json) {
  Json object;
  try {
    object = Json::parse(json);
  } catch (const Json::exception& e) {
    FormatError(std::string("malformed JSON: ") + e.what());
  }
  if (!object.is_object()) {
    FormatError(std::string("expected a JSON object of properties, found ") + object.type_name());
  }
  PropertyBag bag;
  for (const auto& [key, value] : object.items()) {
    // A refused value throws out of the loop, so the caller gets no partly filled bag.
    bag.values_.emplace_back(key, FromJsonValue(key, value));
  }
  return bag;
}

}  // namespace zel::ui
