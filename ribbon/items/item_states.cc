// Enabled and checked buttons and launchers: the states live in the tables, the looks on the
// built elements, applied at once when the host changes a state and again after every build.
#include <algorithm>

#include "ribbon/build/attempt.h"
#include "ribbon/items/frame_tones.h"
#include "ribbon/ribbon_impl.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

// Readable on every panel skin, and plainly not the caption colour of any theme.
constexpr ui::Color kDisabledCaption = 0x8D8D8D;

// Gathers the indexes of the entries whose ID equals `id`, lowest first. An ID may be held by
// several entries, and the setters change them all. Finding none throws, so a returned list is
// never empty and callers may take front() unchecked. `table` only words the message.
template <size_t N>
std::vector<int> EntriesHolding(const std::array<std::string, N>& ids, int16_t count,
                                std::string_view id, const char* table) {
  std::vector<int> entries;
  // Bounded by the array's size as well as by `count`, so a count beyond the array cannot read
  // past its end.
  for (int i = 0; i < count && i < static_cast<int>(N); ++i) {
    if (ids[i] == id) entries.push_back(i);
  }
  if (entries.empty()) {
    throw Error(ui::kErrSubscriptOutOfRange, kRibbonSource,
                std::string("Subscript out of range: no ") + table + " has the ID '" +
                    std::string(id) + "'");
  }
  return entries;
}

bool Holds(const std::vector<int>& entries, int entry) {
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace

std::vector<int> ZelRibbon::Impl::ButtonEntries(std::string_view id) const {
  return EntriesHolding(tables_.ButID, tables_.ButCount, id, "button");
}

std::vector<int> ZelRibbon::Impl::CategoryEntries(std::string_view id) const {
  return EntriesHolding(tables_.CatID, tables_.CatCount, id, "category");
}

std::vector<int> ZelRibbon::Impl::TabEntries(std::string_view id) const {
  return EntriesHolding(tables_.TabID, tables_.TabCount, id, "tab");
}

// Turns an element index into a table index, two numberings that must not be mixed. The result is
// kNone for an index outside the map and for an element the current panel did not build, so check
// it before indexing a table.
int ZelRibbon::Impl::ButtonEntry(int k) const {
  return k >= 0 && k < static_cast<int>(items_.button_entry.size()) ? items_.button_entry[k]
                                                                    : ItemMap::kNone;
}

int ZelRibbon::Impl::BlockEntry(int k) const {
  return k >= 0 && k < static_cast<int>(items_.block_entry.size()) ? items_.block_entry[k]
                                                                   : ItemMap::kNone;
}

int ZelRibbon::Impl::ButtonBlock(int k) const {
  return k >= 0 && k < static_cast<int>(items_.button_block.size()) ? items_.button_block[k]
                                                                    : ItemMap::kNone;
}

namespace {

// An index outside the array reads as false, so the callers below need no range check of their
// own.
template <size_t N>
bool Flag(const std::array<bool, N>& flags, int k) {
  return k >= 0 && k < static_cast<int>(N) && flags[k];
}

}  // namespace

bool ZelRibbon::Impl::TabShown(int i) const { return Flag(items_.tab_shown, i); }
bool ZelRibbon::Impl::ButtonShown(int k) const { return Flag(items_.button_shown, k); }
bool ZelRibbon::Impl::MarkShown(int k) const { return Flag(items_.mark_shown, k); }
bool ZelRibbon::Impl::BlockShown(int k) const { return Flag(items_.block_shown, k); }
bool ZelRibbon::Impl::LauncherShown(int k) const { return Flag(items_.launcher_shown, k); }

const std::string& ZelRibbon::Impl::ButtonID(int k) const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string kNoID;
  const int entry = ButtonEntry(k);
  return entry == ItemMap::kNone ? kNoID : tables_.ButID[entry];
}

const std::string& ZelRibbon::Impl::BlockID(int k) const {
  static const std::string kNoID;
  const int entry = BlockEntry(k);
  return entry == ItemMap::kNone ? kNoID : tables_.CatID[entry];
}

bool ZelRibbon::Impl::ButtonUsable(int k) const {
  const int entry = ButtonEntry(k);
  // An element without a table entry counts as usable, so true does not prove that a button was
  // built there.
  return entry == ItemMap::kNone || !tables_.ButDisabled[entry];
}

bool ZelRibbon::Impl::LauncherUsable(int k) const {
  const int entry = BlockEntry(k);
  return entry == ItemMap::kNone || !tables_.CatDlgDisabled[entry];
}

void ZelRibbon::Impl::ItemsChanged() { ++items_.version; }

void ZelRibbon::Impl::SetButtonEnabled(std::string_view id, bool enabled) {
  // The lookup throws for an unknown ID before anything is stored or restyled.
  const std::vector<int> entries = ButtonEntries(id);
  for (int i : entries) tables_.ButDisabled[i] = !enabled;
  RestyleButtons(entries);
}

bool ZelRibbon::Impl::ButtonEnabled(std::string_view id) const {
  // Where several entries share the ID, the first one answers.
  return !tables_.ButDisabled[ButtonEntries(id).front()];
}

void ZelRibbon::Impl::SetCatLauncherEnabled(std::string_view id, bool enabled) {
  const std::vector<int> entries = CategoryEntries(id);
  for (int i : entries) tables_.CatDlgDisabled[i] = !enabled;
  RestyleLaunchers(entries);
}

bool ZelRibbon::Impl::CatLauncherEnabled(std::string_view id) const {
  return !tables_.CatDlgDisabled[CategoryEntries(id).front()];
}

void ZelRibbon::Impl::SetButtonChecked(std::string_view id, bool checked) {
  const std::vector<int> entries = ButtonEntries(id);
  for (int i : entries) tables_.ButChecked[i] = checked;
  RestyleButtons(entries);
}

bool ZelRibbon::Impl::ButtonChecked(std::string_view id) const {
  return tables_.ButChecked[ButtonEntries(id).front()];
}

// Works backwards from the loaded elements: each is asked which entry it shows and is restyled if
// that entry is in the list. With entries {5} and button_entry[2] == 5, element 2 is restyled. An
// entry with no element now keeps its state in the tables until ApplyItemLooks runs after a build.
void ZelRibbon::Impl::RestyleButtons(const std::vector<int>& entries) {
  const SwallowedInto swallowed(GetSurface().Errors());
  // The version moves even when no loaded element shows these entries.
  ItemsChanged();
  for (int k : elements_.ButMouse.LoadedIndexes()) {
    if (Holds(entries, ButtonEntry(k))) ApplyButtonLook(k);
  }
  NotifyAccessible();
}

void ZelRibbon::Impl::RestyleLaunchers(const std::vector<int>& entries) {
  const SwallowedInto swallowed(GetSurface().Errors());
  ItemsChanged();
  for (int k : elements_.CatMouse.LoadedIndexes()) {
    if (Holds(entries, BlockEntry(k))) ApplyLauncherLook(k);
  }
  NotifyAccessible();
}

// Every element setter changes nothing when the value is already there, so a button whose
// states did not change repaints nothing.
void ZelRibbon::Impl::ApplyButtonLook(int k) {
  const int entry = ButtonEntry(k);
  if (entry == ItemMap::kNone) return;
  const RibbonElements& e = elements_;
  const bool usable = !tables_.ButDisabled[entry];
  const ui::PictureLook look = usable ? ui::PictureLook::kNormal : ui::PictureLook::kDimmed;
  Attempt([&] { e.Button_Icon(k).SetLook(look); });
  Attempt([&] { e.Glip_off(k).SetLook(look); });
  Attempt([&] {
    // The enabled colour is read from member 0's caption, so enabling a button again needs no
    // saved colour.
    e.Button_Caption(k).SetForeColor(usable ? e.Button_Caption(0).ForeColor() : kDisabledCaption);
  });
  // A button can be disabled while it shows its hover look. The flag is cleared along with the
  // frame, otherwise enabling a checked button again would give it the hovered tone in
  // RestPressedFrame. Enabling does not bring the hover look back here.
  if (!usable) {
    groups_.button.hover_frame.SetVisible(k, false);
    if (k < static_cast<int>(items_.button_lit.size())) items_.button_lit[k] = false;
    Attempt([&] { e.Glip_on(k).SetVisible(false); });
  }
  ApplySplitLook(k);
  RestPressedFrame(k);
}

// The pressed frame at rest: shown in the checked tone on a checked button (deeper while the
// pointer is over it, dimmed when it is disabled too), hidden on any other.
void ZelRibbon::Impl::RestPressedFrame(int k) {
  const int entry = ButtonEntry(k);
  const bool checked = entry != ItemMap::kNone && tables_.ButChecked[entry];
  const ui::PictureLook look =
      !ButtonUsable(k) ? ui::PictureLook::kDimmed : ui::PictureLook::kDeepened;
  if (checked) {
    // The range check comes first because k indexes the array directly.
    const bool lit =
        k >= 0 && k < static_cast<int>(items_.button_lit.size()) && items_.button_lit[k];
    // Tone and look are set before the frame is shown, so it does not appear in the colours of an
    // earlier state. Checked, lit and enabled gives the checked_hover tone, deepened; checked, lit
    // and disabled gives the plain checked tone, dimmed.
    ToneFrame(groups_.button.pressed_frame, k,
              RestingTone(skins::StateTonesOf(Theme_, color_scheme_), lit && ButtonUsable(k)),
              look);
  }
  // Runs for an unchecked button too, which hides a frame left from a press or an earlier checked
  // state.
  groups_.button.pressed_frame.SetVisible(k, checked);
}

void ZelRibbon::Impl::ApplyLauncherLook(int k) {
  const RibbonElements& e = elements_;
  const bool usable = LauncherUsable(k);
  Attempt(
      [&] { e.Cat_Dlg(k).SetLook(usable ? ui::PictureLook::kNormal : ui::PictureLook::kDimmed); });
  // Enabling leaves the lit looks as they are; only disabling has to take them away.
  if (!usable) groups_.category.launcher_lit.SetVisible(k, false);
}

// After a build: only entries some state was given to change anything.
void ZelRibbon::Impl::ApplyItemLooks() {
  const SwallowedInto swallowed(GetSurface().Errors());
  for (int k : elements_.ButMouse.LoadedIndexes()) {
    const int entry = ButtonEntry(k);
    if (entry == ItemMap::kNone) continue;
    // Split counts as a state here because ApplyButtonLook also sets the divider, through
    // ApplySplitLook. Unlike RestyleButtons, this pass neither moves the version nor notifies the
    // accessibility listener.
    if (tables_.ButDisabled[entry] || tables_.ButChecked[entry] || tables_.ButSplit[entry]) {
      ApplyButtonLook(k);
    }
  }
  for (int k : elements_.CatMouse.LoadedIndexes()) {
    const int entry = BlockEntry(k);
    // Disabled is the one state a launcher has, so an enabled one keeps the look the build gave
    // it.
    if (entry != ItemMap::kNone && tables_.CatDlgDisabled[entry]) ApplyLauncherLook(k);
  }
}

}  // namespace zel
