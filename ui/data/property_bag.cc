#include "ui/data/property_bag.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/json_text.h"

namespace zel::ui {
namespace {

using Json = nlohmann::json;

[[noreturn]] void FormatError(std::string description) {
  throw Error(kErrFileFormat, kToolkitSource, std::move(description));
}

// Integers and doubles are one kind of value here: a default of 1 matches a stored 1.0.
bool SameValue(const Variant& a, const Variant& b) {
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
  bool storable =
      !value.IsEmpty() && !(value.IsDouble() && !std::isfinite(std::get<double>(value.Raw())));
  if (!storable) {
    throw Error(kErrTypeMismatch, kToolkitSource,
                "Type mismatch: property \"" + EchoText(key) + "\" cannot store " +
                    (value.IsEmpty() ? std::string("an empty value") : EchoText(value.ToString())));
  }
}

Json ToJsonValue(const Variant& value) {
  return std::visit(
      [](const auto& v) -> Json {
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
      if (value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        FormatError("property \"" + EchoText(key) + "\" holds a number out of range");
      }
      return static_cast<int64_t>(value.get<uint64_t>());
    case Json::value_t::number_float:
      return value.get<double>();
    case Json::value_t::string:
      return value.get<std::string>();
    default:
      FormatError("property \"" + EchoText(key) + "\" holds " + value.type_name() +
                  ", not a Boolean, number or string");
  }
}

using Entries = std::vector<std::pair<std::string, Variant>>;
using Index = std::unordered_map<std::string, size_t>;

// Where `key` stands in `entries`, or entries.size().
size_t FindEntry(const Entries& entries, const Index& index, std::string_view key) {
  auto it = index.find(std::string(key));
  return it != index.end() ? it->second : entries.size();
}

void AppendEntry(Entries& entries, Index& index, std::string key, Variant value) {
  index.emplace(key, entries.size());
  entries.emplace_back(std::move(key), std::move(value));
}

void RemoveEntry(Entries& entries, Index& index, size_t& gaps, size_t at) {
  index.erase(entries[at].first);
  entries[at].second = Variant();  // a gap, skipped by every reader
  // Gaps are closed once they are half the entries, so removals cost linear time overall.
  if (++gaps * 2 < entries.size()) return;
  std::erase_if(entries, [](const auto& entry) { return entry.second.IsEmpty(); });
  gaps = 0;
  for (size_t i = 0; i < entries.size(); ++i) index[entries[i].first] = i;
}

}  // namespace

Variant PropertyBag::Read(std::string_view key, const Variant& default_value) const {
  const size_t at = FindEntry(values_, index_, key);
  return at != values_.size() ? values_[at].second : default_value;
}

void PropertyBag::Write(std::string_view key, const Variant& value, const Variant& default_value) {
  const size_t at = FindEntry(values_, index_, key);
  if (SameValue(value, default_value)) {
    if (at != values_.size()) RemoveEntry(values_, index_, gaps_, at);
    return;
  }
  CheckStorable(key, value);
  if (at != values_.size()) {
    values_[at].second = value;
  } else {
    AppendEntry(values_, index_, std::string(key), value);
  }
}

bool PropertyBag::Contains(std::string_view key) const {
  return FindEntry(values_, index_, key) != values_.size();
}

std::vector<std::string> PropertyBag::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    if (!value.IsEmpty()) keys.push_back(key);
  }
  return keys;
}

// Written entry by entry, laid out as a two-space indented dump of the whole object would
// be: building that object first would search its keys on every insert.
std::string PropertyBag::ToJson() const {
  if (index_.empty()) return "{}";
  std::string text = "{";
  try {
    for (const auto& [key, value] : values_) {
      if (value.IsEmpty()) continue;
      text += text.size() == 1 ? "\n  " : ",\n  ";
      text += Json(key).dump() + ": " + ToJsonValue(value).dump();
    }
  } catch (const Json::exception& e) {  // text that is not UTF-8
    FormatError(std::string("cannot write the properties as JSON: ") + e.what());
  }
  return text + "\n}";
}

PropertyBag PropertyBag::FromJson(std::string_view json) {
  if (std::optional<std::string> problem = JsonTextProblem(json)) FormatError(*problem);
  // A sorted object finds each key in log time; the order of the file is taken on the way.
  std::vector<std::string> order;
  const auto note_keys = [&order](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth == 1 && event == Json::parse_event_t::key) order.push_back(parsed.get<std::string>());
    return true;
  };
  const Json object = Json::parse(json, note_keys, /*allow_exceptions=*/false);
  if (!object.is_object()) {
    FormatError(std::string("expected a JSON object of properties, found ") + object.type_name());
  }
  PropertyBag bag;
  for (std::string& key : order) {
    // A key given twice keeps its first place and its last value, as the object holds it.
    if (bag.Contains(key)) continue;
    Variant value = FromJsonValue(key, object.at(key));
    AppendEntry(bag.values_, bag.index_, std::move(key), std::move(value));
  }
  return bag;
}

}  // namespace zel::ui
