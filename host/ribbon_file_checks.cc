/*
 * Prints ribbon-view's warnings and counts them. Both printing passes return how many lines they
 * wrote, and StrictVerdict turns such totals into one summary line. The dangling check compares
 * what the file asked for with the ribbon's tables as they stand when it runs.
 */
#include "host/ribbon_file_checks.h"

#include <algorithm>
#include <array>

#include "ui/data/echo_text.h"
#include "ui/data/json_text.h"

namespace zel::host {
namespace {

// Searches just the first `count` slots, so whatever the unused ones hold never matches. `count`
// must lie from 0 to N; at 0 nothing is found.
template <size_t N>
bool Holds(const std::array<std::string, N>& ids, int16_t count, const std::string& id) {
  return std::find(ids.begin(), ids.begin() + count, id) != ids.begin() + count;
}

std::string Counted(int n, const char* one) {
  return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

}  // namespace

void PrintWarning(std::ostream& out, std::string_view what) {
  out << "ribbon-view: warning: " << ui::EscapeForEcho(what) << std::endl;
}

int PrintFileWarnings(const RibbonFile& file, std::ostream& out) {
  for (const std::string& w : file.warnings) PrintWarning(out, w);
  return static_cast<int>(file.warnings.size());
}

int WarnOfDanglingItems(const RibbonFile& file, const ZelRibbon& ribbon, std::ostream& out) {
  const RibbonTables& t = ribbon.Tables();
  int warned = 0;
  for (size_t i = 0; i < file.categories.size(); ++i) {
    const std::string& tab = file.categories[i].tab;
    if (Holds(t.TabID, t.TabCount, tab)) continue;
    PrintWarning(out, "categories[" + std::to_string(i) + "]: its tab \"" + ui::EchoText(tab) +
                          "\" does not exist, so the category is never shown");
    ++warned;
  }
  // A button is checked against its category alone: when the category exists but its tab does not,
  // only the category is warned of.
  for (size_t i = 0; i < file.buttons.size(); ++i) {
    const std::string& cat = file.buttons[i].category;
    if (Holds(t.CatID, t.CatCount, cat)) continue;
    PrintWarning(out, "buttons[" + std::to_string(i) + "]: its category \"" + ui::EchoText(cat) +
                          "\" does not exist, so the button is never shown");
    ++warned;
  }
  return warned;
}

// Both counts appear even when one is zero: (0, 1) ends in "0 warnings and 1 refused call".
std::optional<std::string> StrictVerdict(int warnings, int refused) {
  if (warnings == 0 && refused == 0) return std::nullopt;
  return "ribbon-view: --strict: " + Counted(warnings, "warning") + " and " +
         Counted(refused, "refused call");
}

}  // namespace zel::host
