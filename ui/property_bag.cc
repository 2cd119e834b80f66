/*
 * Holds named values as an ordered list of pairs, leaves out those equal to their default, and
 * carries the list to and from JSON text and files. Because a default is not stored, Read must be
 * given the same default as Write to get the value back. SaveFile and LoadFile wrap ToJson and
 * FromJson, adding the path to format errors. Saving builds the whole text first, then writes a
 * temporary file and renames it over the target, so a failure before the rename leaves the old
 * file in place.
 */
#include "ui/property_bag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "ui/error.h"
#include "ui/error_numbers.h"

namespace zel::ui {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void FormatError(std::string description) {
  throw Error(kErrFileFormat, kToolkitSource, std::move(description));
}

[[noreturn]] void IoError(const std::string& path, const std::string& what, int error_code) {
  throw Error(kErrFileIo, kToolkitSource,
              path + ": " + what + ": " + std::generic_category().message(error_code));
}

// Integers and doubles are one kind of value here: a default of 1 matches a stored 1.0.
bool SameValue(const Variant& a, const Variant& b) {
  // The double is converted to an integer, not the other way round, because 9007199254740993 would
  // round to 9007199254740992 as a double. The range test must come before the cast, which is
  // undefined for values that do not fit; its upper bound is exclusive because 2^63 is one past
  // the largest int64_t. NaN fails the first comparison.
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
  // An empty value becomes JSON null, and the library also writes NaN and infinities as null.
  // FromJsonValue refuses null, so a bag holding one could be saved but not loaded.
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
        // The compile-time branch keeps the plain return from being instantiated for monostate,
        // which has no JSON form of its own.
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
      // The parser gives non-negative integers as unsigned, so a plain 5 arrives here too.
      // 9223372036854775807 still fits; one more is refused instead of wrapping to a negative
      // number.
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

// Owns one descriptor and closes it on every way out, exceptions included. Copying is disabled
// because two owners would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Close errors matter on a write: the data may not have reached the disk.
  int Close() {
    int result = ::close(fd_);
    // Cleared even if close failed, so the destructor does not close a number the system may have
    // handed out again.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

std::string ReadText(const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) IoError(path, "cannot open", errno);
  std::string text;
  char chunk[16 * 1024];
  for (;;) {
    ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count == 0) return text;
    // A signal can interrupt the read before any data arrives; that is retried, not reported. A
    // count of zero above is the end of the file.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) IoError(path, "cannot read", errno);
    text.append(chunk, static_cast<size_t>(count));
  }
}

void WriteAll(int fd, std::string_view text, const std::string& path) {
  while (!text.empty()) {
    ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) IoError(path, "cannot write", errno);
    // One write may take just part of the text: if 4096 of 10000 bytes go out, the loop continues
    // with the other 5904.
    text.remove_prefix(static_cast<size_t>(count));
  }
}

// A new, exclusively created file in the target's directory, so that the final rename stays
// on one file system; mode 0666 lets the umask decide as for any new file.
std::pair<int, std::string> CreateTempBeside(const std::string& path) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    // The suffix has 13 characters and a terminator, which fits the 16 bytes.
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    std::string temp = path + suffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, temp};
    // A taken name is worth another random try, up to 100 in all. Other errors, such as a missing
    // directory, would fail again under a new name.
    if (errno != EEXIST) IoError(path, "cannot create a temporary file", errno);
  }
  IoError(path, "cannot create a temporary file", EEXIST);
}

// Everything goes to the temporary file first; only a complete one replaces the target.
void ReplaceFile(const std::string& path, std::string_view text) {
  auto [fd, temp] = CreateTempBeside(path);
  FileDescriptor file(fd);
  try {
    WriteAll(file.Get(), text, path);
    struct stat old_file;
    // Replacing a file would otherwise reset its permissions to those of a new one. If the target
    // does not exist yet, stat fails and the mode from creation stays.
    if (::stat(path.c_str(), &old_file) == 0) ::fchmod(file.Get(), old_file.st_mode & 07777);
    // The data is flushed before the rename; otherwise a crash could leave the target's name on a
    // file whose contents had not reached the disk.
    if (::fsync(file.Get()) != 0) IoError(path, "cannot write", errno);
    if (file.Close() != 0) IoError(path, "cannot write", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) IoError(path, "cannot replace", errno);
  } catch (...) {
    ::unlink(temp.c_str());
    // The temporary file is gone by now, and the caller gets the original error.
    throw;
  }
}

[[noreturn]] void RethrowNamed(const Error& error, const std::string& path) {
  throw Error(error.Number(), error.Source(), path + ": " + error.Description());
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
  // Setting a property back to its default removes it: with a default of 1, writing 1.0 erases a
  // stored 5. This comes before CheckStorable, so a value equal to its default is not checked.
  if (SameValue(value, default_value)) {
    if (it != values_.end()) values_.erase(it);
    return;
  }
  CheckStorable(key, value);
  if (it != values_.end()) {
    // Replacing in place keeps the key's position, and with it the order of Keys and of the saved
    // JSON.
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
  // Arrays and bare values are valid JSON documents too, so parsing alone does not rule them out.
  if (!object.is_object()) {
    FormatError(std::string("expected a JSON object of properties, found ") + object.type_name());
  }
  PropertyBag bag;
  for (const auto& [key, value] : object.items()) {
    // The parsed object holds each key once, so appending without a search cannot create
    // duplicates.
    bag.values_.emplace_back(key, FromJsonValue(key, value));
  }
  return bag;
}

void PropertyBag::SaveFile(const std::string& path) const {
  std::string text;
  try {
    text = ToJson() + "\n";
  } catch (const Error& error) {
    RethrowNamed(error, path);
  }
  ReplaceFile(path, text);
}

PropertyBag PropertyBag::LoadFile(const std::string& path) {
  // Outside the try block because ReadText already names the path in its errors; RethrowNamed
  // would add it a second time.
  std::string text = ReadText(path);
  try {
    return FromJson(text);
  } catch (const Error& error) {
    RethrowNamed(error, path);
  }
}

}  // namespace zel::ui
