// The saved property set of a control, as a form designer keeps it: typed reads with a
// default, writes that leave out a default value, a changed mark per key, JSON on disk.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "zelribbon/export.h"
#include "zelribbon/variant.h"

namespace zel::ui {

class ZEL_API PropertyBag {
 public:
  // The stored value, or `default_value` when the key is absent.
  Variant Read(std::string_view key, const Variant& default_value) const;
  // Stores the value; a value equal to the default removes the key instead.
  void Write(std::string_view key, const Variant& value, const Variant& default_value);
  bool Contains(std::string_view key) const;
  // Keys in the order they were first written.
  std::vector<std::string> Keys() const;

  void MarkChanged(std::string_view key) { changed_.insert(std::string(key)); }
  bool IsChanged(std::string_view key) const { return changed_.count(std::string(key)) != 0; }
  void ClearChanged() { changed_.clear(); }

  // JSON object of key -> value. Raises kErrFileFormat naming the text's problem.
  std::string ToJson() const;
  static PropertyBag FromJson(std::string_view json);
  // Files: raise kErrFileIo / kErrFileFormat with the file's name in the description.
  void SaveFile(const std::string& path) const;
  static PropertyBag LoadFile(const std::string& path);

 private:
  // In the order written, for the saved file; the index finds a key without a search, so a
  // large set is written and restored in linear time. A removed key leaves an empty value
  // (which no stored value can be) until the gaps are closed.
  std::vector<std::pair<std::string, Variant>> values_;
  std::unordered_map<std::string, size_t> index_;
  size_t gaps_ = 0;
  std::set<std::string> changed_;
};

}  // namespace zel::ui

namespace zel {
using ui::PropertyBag;
}  // namespace zel
