#include "host/ribbon_icons.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "host/ribbon_file_checks.h"
#include "ui/data/error.h"
#include "ui/pictures/picture.h"
#include "ui/platform/whole_file.h"

namespace zel::host {

namespace {

// Paths are UTF-8 on every system; a narrow std::filesystem::path is the ANSI code page's on
// Windows, so the bytes go in and out as UTF-8 explicitly.
std::filesystem::path Utf8Path(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace

std::string BesideRibbonFile(const std::string& ribbon_path, const std::string& path) {
  const std::filesystem::path icon = Utf8Path(path);
  if (icon.is_absolute()) return path;
  // The generic form: "/" between folders on every system, as the messages show them.
  const std::u8string joined = (Utf8Path(ribbon_path).parent_path() / icon).generic_u8string();
  return std::string(joined.begin(), joined.end());
}

std::vector<std::string> IconFiles(const RibbonFile& file, const std::string& ribbon_path) {
  std::set<std::string> paths;
  const size_t loadable = std::min(file.buttons.size(), static_cast<size_t>(kMaxButtons));
  for (size_t i = 0; i < loadable; ++i) {
    const RibbonFileButton& b = file.buttons[i];
    if (!b.icon_file.empty()) paths.insert(BesideRibbonFile(ribbon_path, b.icon_file));
  }
  return {paths.begin(), paths.end()};
}

int LoadIconFiles(RibbonFile& file, const std::string& ribbon_path, ui::ImageList& icons,
                  std::ostream& warnings, const ZelRibbon* ribbon) {
  int warned = 0;
  // Item numbers by the path as opened, and by the file it is, so that every spelling of one
  // file ("icons/./a.svg") is read and decoded once.
  std::map<std::string, int16_t> loaded;
  std::map<platform::FileIdentity, int16_t> loaded_files;
  // Button i takes table slot i whatever happens to its icon, so a button past the table is
  // refused as it stands: its file is not read, and item numbers stay far inside 16 bits.
  const size_t loadable = std::min(file.buttons.size(), static_cast<size_t>(kMaxButtons));
  for (size_t i = 0; i < loadable; ++i) {
    RibbonFileButton& b = file.buttons[i];
    if (b.icon_file.empty()) continue;
    const std::string path = BesideRibbonFile(ribbon_path, b.icon_file);
    if (auto it = loaded.find(path); it != loaded.end()) {
      b.icon = it->second;
      continue;
    }
    const std::optional<platform::FileIdentity> identity = platform::IdentityOf(path);
    if (auto it = identity ? loaded_files.find(*identity) : loaded_files.end();
        it != loaded_files.end()) {
      b.icon = it->second;
      loaded.emplace(path, b.icon);
      continue;
    }
    if (ui::StatedDensity(path) > 0 && ui::DensityFromName(path) == 0) {
      PrintWarning(warnings, "buttons[" + std::to_string(i) + "].icon: " + path +
                                 ": a density in a file name lies from 1 to 4; the picture is "
                                 "taken as drawn at 1x");
      ++warned;
    }
    try {
      ui::PicturePtr picture = ribbon ? ribbon->LoadPicture(path) : ui::LoadPicture(path);
      icons.Add(std::move(picture));
      b.icon = static_cast<int16_t>(icons.Count());
    } catch (const Error& e) {
      b.icon = 0;
      PrintWarning(warnings, "buttons[" + std::to_string(i) + "].icon: error " +
                                 std::to_string(e.Number()) + " (" + e.Source() +
                                 "): " + e.Description() + "; the button gets no icon");
      ++warned;
    }
    loaded.emplace(path, b.icon);
    if (identity) loaded_files.emplace(*identity, b.icon);
  }
  return warned;
}

}  // namespace zel::host
