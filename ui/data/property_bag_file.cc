// PropertyBag on disk. A save is written whole or not at all, so a failed save never destroys
// the set saved before.
#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/file_io.h"
#include "ui/data/property_bag.h"

namespace zel::ui {
namespace {

[[noreturn]] void RethrowNamed(const Error& error, const std::string& path) {
  throw Error(error.Number(), error.Source(), path + ": " + error.Description());
}

}  // namespace

void PropertyBag::SaveFile(const std::string& path) const {
  std::string text;
  try {
    text = ToJson() + "\n";
  } catch (const Error& error) {
    RethrowNamed(error, path);
  }
  WriteWholeFile(path, text);
}

PropertyBag PropertyBag::LoadFile(const std::string& path) {
  std::string text = ReadWholeFile(path, "property file");
  try {
    return FromJson(text);
  } catch (const Error& error) {
    RethrowNamed(error, path);
  }
}

}  // namespace zel::ui
