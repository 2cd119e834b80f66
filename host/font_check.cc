/*
 * Finds the label fonts that cannot be loaded and reports them in one warning line. FontsAskedFor
 * walks the ribbon's loaded elements and collects the distinct fonts, and WarnOfMissingFonts tries
 * each one, gathering the failures before it prints anything.
 */
#include "host/font_check.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ribbon/ribbon_control.h"
#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/data/echo_text.h"
#include "ui/data/error.h"
#include "ui/text/font_face.h"

namespace zel::host {
namespace {

std::vector<ui::Font> FontsAskedFor(const ZelRibbon& ribbon) {
  std::vector<ui::Font> fonts;
  for (const ui::FamilyBase* family : ControlOf(ribbon).GetSurface().Families()) {
    for (int index : family->LoadedIndexes()) {
      const ui::Element& element = family->At(index);
      // This test is what makes the static_cast below valid.
      if (element.Kind() != ui::ElementKind::kLabel) continue;
      const ui::Font& font = static_cast<const ui::LabelElement&>(element).GetFont();
      if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) fonts.push_back(font);
    }
  }
  return fonts;
}

}  // namespace

bool WarnOfMissingFonts(const ZelRibbon& ribbon, std::string_view program, std::ostream& err) {
  std::ostringstream missing;
  std::string reason;
  for (const ui::Font& font : FontsAskedFor(ribbon)) {
    try {
      // Called only to see whether it throws; the face itself is not used here.
      ui::FontFace::For(font);
    } catch (const Error& e) {
      missing << (missing.tellp() > 0 ? ", " : "") << '"' << font.name << "\" " << font.size
              << " pt" << (font.bold ? " bold" : "");
      // The first failure's reason stands for the whole list, and its presence decides below
      // whether to warn.
      if (reason.empty()) reason = e.Description();
    }
  }
  if (reason.empty()) return false;
  err << program << ": warning: no usable font for " << ui::EscapeForEcho(missing.str()) << " ("
      << ui::EscapeForEcho(reason) << "); the captions are drawn blank" << std::endl;
  return true;
}

}  // namespace zel::host
