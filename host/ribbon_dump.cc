/*
 * Collects the ribbon's tables, its surface elements and the smaller dumps for keyboard, tab
 * groups, popups and tooltip into one JSON document. DumpRibbon reads the state first, then ranks
 * the surface's elements by z-order and walks the element families, handing each element and its
 * rank to DumpElement. Parts that have nothing to say return null and their key is left out.
 * WriteRibbonDump serialises the result to a file. Keys keep the order of assignment, because
 * ordered_json is used.
 */
#include "host/ribbon_dump.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "host/keyboard_dump.h"
#include "host/popup_dump.h"
#include "host/tab_group_dump.h"
#include "host/tooltip_dump.h"
#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/file_io.h"
#include "ui/text/font_face.h"
#include "ui/text/text.h"
#include "ui/text/text_shaper.h"

namespace zel::host {
namespace {

using nlohmann::ordered_json;

// What a caption was drawn with: its face files by base name, in order of first use, and its
// glyph count over all lines. A font with no face draws nothing.
void DumpShaping(const ui::LabelElement& label, ordered_json& j) {
  // Both start out empty, so when ShapeText throws the caption is still dumped, with no faces and
  // 0 glyphs, and the rest of the dump goes on.
  ordered_json faces = ordered_json::array();
  size_t glyphs = 0;
  try {
    const std::shared_ptr<const ui::ShapedText> shaped =
        ui::ShapeText(label.GetFont(), label.Caption());
    for (const ui::FontFace* face : shaped->faces) {
      faces.push_back(std::filesystem::path(face->FilePath()).filename().string());
    }
    glyphs = shaped->glyph_count;
  } catch (const std::exception&) {
  }
  j["faces"] = std::move(faces);
  j["glyphs"] = glyphs;
}

ordered_json DumpElement(const ui::Element& e, size_t z) {
  ordered_json j;
  j["index"] = e.Index();
  j["kind"] = e.Kind() == ui::ElementKind::kLabel ? "label" : "image";
  j["Left"] = e.DrawnBounds().left;  // where it is drawn, mirrored or not
  j["Top"] = e.Top();
  j["Width"] = e.Width();
  j["Height"] = e.Height();
  j["Visible"] = e.Visible();
  j["z"] = z;
  if (e.Kind() == ui::ElementKind::kLabel) {
    // Kind() decides the cast, and whatever is not a label is taken for an image; a further
    // element kind would need its own branch here and in "kind" above.
    const auto& l = static_cast<const ui::LabelElement&>(e);
    // Serialising throws on a string that is not valid UTF-8, so text from the host goes through
    // SanitizeUtf8 first.
    j["Caption"] = ui::SanitizeUtf8(l.Caption());
    j["Tag"] = ui::SanitizeUtf8(l.Tag());
    j["ToolTipText"] = ui::SanitizeUtf8(l.ToolTipText());
    j["ForeColor"] = l.ForeColor();
    j["BackColor"] = l.BackColor();
    j["BackStyle"] = l.GetBackStyle() == ui::BackStyle::kOpaque ? "opaque" : "transparent";
    DumpShaping(l, j);
  } else {
    const auto& img = static_cast<const ui::ImageElement&>(e);
    j["Tag"] = ui::SanitizeUtf8(img.Tag());
    j["Stretch"] = img.Stretch();
    if (img.Picture()) {
      // Two numbers in braces make a JSON array, [width, height].
      j["Picture"] = {img.Picture()->Width(), img.Picture()->Height()};
    } else {
      j["Picture"] = nullptr;
    }
    // Only what an item state gives an image, so every other dump stays as it was.
    if (img.Look() != ui::PictureLook::kNormal) {
      j["Look"] = img.Look() == ui::PictureLook::kDimmed ? "dimmed" : "deepened";
    }
    if (img.Divider() != 0) j["Divider"] = img.Divider();
  }
  return j;
}

template <size_t N>
bool AnySet(const std::array<bool, N>& flags) {
  for (bool f : flags) {
    if (f) return true;
  }
  return false;
}

// The entries some state was changed on, each with all of its states; null when none was.
ordered_json DumpItemStates(const RibbonTables& t) {
  // This test decides between null and an object; once a single flag is set, the object has its
  // three lists, even where one of them is empty.
  if (!AnySet(t.TabHidden) && !AnySet(t.CatDlgDisabled) && !AnySet(t.ButDisabled) &&
      !AnySet(t.ButChecked) && !AnySet(t.ButSplit)) {
    return nullptr;
  }
  ordered_json tabs = ordered_json::array(), cats = ordered_json::array(),
               buttons = ordered_json::array();
  // Bounded by the table's size as well as by the count, so a count above kMaxTabs cannot index
  // past the arrays.
  for (int i = 0; i < t.TabCount && i < kMaxTabs; ++i) {
    if (!t.TabHidden[i]) continue;
    tabs.push_back({{"index", i}, {"id", ui::SanitizeUtf8(t.TabID[i])}, {"visible", false}});
  }
  for (int i = 0; i < t.CatCount && i < kMaxCats; ++i) {
    if (!t.CatDlgDisabled[i]) continue;
    cats.push_back(
        {{"index", i}, {"id", ui::SanitizeUtf8(t.CatID[i])}, {"launcherEnabled", false}});
  }
  for (int i = 0; i < t.ButCount && i < kMaxButtons; ++i) {
    // One changed state is enough to list the button, and then its three states are written: a
    // button that is just checked gives enabled true, checked true, split false.
    if (!t.ButDisabled[i] && !t.ButChecked[i] && !t.ButSplit[i]) continue;
    buttons.push_back({{"index", i},
                       {"id", ui::SanitizeUtf8(t.ButID[i])},
                       {"enabled", !t.ButDisabled[i]},
                       {"checked", t.ButChecked[i]},
                       {"split", t.ButSplit[i]}});
  }
  ordered_json out;
  out["tabs"] = std::move(tabs);
  out["categories"] = std::move(cats);
  out["buttons"] = std::move(buttons);
  return out;
}

}  // namespace

ordered_json DumpRibbon(const ZelRibbon& ribbon, const ui::Window* window) {
  const RibbonTables& t = ribbon.Tables();
  ordered_json state;
  state["TabCount"] = t.TabCount;
  state["CatCount"] = t.CatCount;
  state["ButCount"] = t.ButCount;
  state["CurrentTab"] = ui::SanitizeUtf8(t.CurrentTab);
  state["Theme"] = ribbon.Theme();
  state["ButtonCenter"] = ribbon.ButtonCenter().ToBool();
  state["BackColor"] = ribbon.BackColor();
  state["ForeColor"] = ribbon.ForeColor();
  state["Width"] = ribbon.Width();
  state["Height"] = ribbon.Height();
  // Only a mirrored ribbon says so, so every other dump stays as it was.
  if (ribbon.RightToLeft()) state["RightToLeft"] = true;
  if (ribbon.Minimized()) state["Minimized"] = true;
  if (ordered_json items = DumpItemStates(t); !items.is_null()) state["Items"] = std::move(items);

  // z is the rank among all loaded elements, hidden ones included, 0 at the bottom.
  const ui::Surface& surface = ControlOf(ribbon).GetSurface();
  // Keyed by address, so it holds as long as no element is loaded or unloaded during the dump.
  std::unordered_map<const ui::Element*, size_t> rank;
  const auto& order = surface.ZOrdered();
  for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;

  ordered_json families = ordered_json::object();
  for (const ui::FamilyBase* f : surface.Families()) {
    ordered_json members = ordered_json::array();
    for (int index : f->LoadedIndexes()) {
      const ui::Element& e = f->At(index);
      // The lookup would insert 0 for an element that ZOrdered did not list, so the z-order has to
      // cover the loaded elements of the families.
      members.push_back(DumpElement(e, rank[&e]));
    }
    families[f->Name()] = std::move(members);
  }
  ordered_json out;
  out["state"] = std::move(state);
  out["families"] = std::move(families);
  out["keyboard"] = DumpKeyboard(ribbon);
  if (ordered_json groups = DumpTabGroups(ribbon); !groups.is_null()) {
    out["tabGroups"] = std::move(groups);
  }
  if (ordered_json popups = DumpPopups(ControlOf(ribbon)); !popups.is_null()) {
    out["popups"] = std::move(popups);
  }
  // Callers without a window pass null, and the dump then has no "tooltip", as when no tip is
  // shown.
  if (window != nullptr) {
    if (ordered_json tip = DumpTooltip(window->GetTooltip(), window->Scale()); !tip.is_null()) {
      out["tooltip"] = std::move(tip);
    }
  }
  return out;
}

void WriteRibbonDump(const ZelRibbon& ribbon, const std::string& path, const char* source,
                     const ui::Window* window) {
  // The text is complete before the file is touched, so a failure while building or serialising
  // the dump leaves an existing file as it was.
  ui::WriteWholeFile(path, DumpRibbon(ribbon, window).dump(2) + "\n", source);
}

}  // namespace zel::host
