/*
 * Hooks into a ribbon's tab and button clicks and its error sink, then compares the loaded
 * elements with the tables. Each noted build stores ButCount, because the table can grow before
 * the panel is built again; ExpectedButtons counts matches only up to that stored number. A build
 * that goes unnoted leaves the number stale, and Check may then report a mismatch that is not
 * there.
 */
#include "fuzz/cases/ribbon_watch.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/core/element_family.h"

namespace zel::fuzz {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::array<std::string_view, 8> kTabFamilies = {
    "Tab_caption",   "Tab_left",        "Tab_center",     "Tab_right",
    "Tab_left_over", "Tab_center_over", "Tab_right_over", "TabMouse"};
constexpr std::array<std::string_view, 11> kCatFamilies = {
    "Cat_Left_off",   "Cat_Left_on",   "Cat_Right_off", "Cat_Right_on",
    "Cat_Center_off", "Cat_Center_on", "Cat_Caption",   "CatMouse",
    "Cat_Dlg",        "Cat_Dlg_on",    "Cat_Dlg_over"};
constexpr std::array<std::string_view, 11> kButtonFamilies = {
    "Button_left",       "Button_center",  "Button_right", "Button_left_over", "Button_center_over",
    "Button_right_over", "Button_Caption", "Button_Icon",  "Glip_on",          "Glip_off",
    "ButMouse"};

[[noreturn]] void Broken(const std::string& what) { throw InvariantBroken(what); }

// Throws on a missing family, so callers can use the reference without a null test.
const ui::FamilyBase& FamilyOf(const ZelRibbon& ribbon, std::string_view name) {
  const ui::FamilyBase* family = ControlOf(ribbon).GetSurface().Family(name);
  if (family == nullptr) Broken("family " + std::string(name) + " is missing");
  return *family;
}

// The first name serves as the reference for the rest, so the list must not be empty.
void CheckSameIndexes(const ZelRibbon& ribbon, Names names) {
  const ui::FamilyBase& first = FamilyOf(ribbon, names.front());
  const std::vector<int> expected = first.LoadedIndexes();
  for (std::string_view name : names) {
    if (FamilyOf(ribbon, name).LoadedIndexes() != expected) {
      Broken(std::string(name) + " has other loaded indexes than " + first.Name());
    }
  }
}

void CheckBound(const ZelRibbon& ribbon, std::string_view name, int count) {
  const int bound = FamilyOf(ribbon, name).UBound();
  // Index 0 is accepted even for an empty table: a count of 0 allows bound 0, and a count of 3
  // allows up to 2.
  if (bound > std::max(0, count - 1)) {
    Broken(std::string(name) + " reaches index " + std::to_string(bound) + " with " +
           std::to_string(count) + " table entries");
  }
}

// Whether a block's centre could travel to the button placement as a 16-bit position.
bool CentreFits(float left) {
  // Rounds before the range test, with halves going to the even number by default: 32767.5 becomes
  // 32768 and does not fit.
  const double r = std::nearbyint(static_cast<double>(left));
  return r >= -32768 && r <= 32767;
}

}  // namespace

RibbonWatch::RibbonWatch(ZelRibbon& ribbon) : ribbon_(ribbon) {
  ui::FamilyBase* tabs = ControlOf(ribbon).GetSurface().Family("TabMouse");
  ui::FamilyBase* buttons = ControlOf(ribbon).GetSurface().Family("ButMouse");
  if (tabs == nullptr || buttons == nullptr) Broken("the hit-area families are missing");
  ui::ClickHandler tab_click = tabs->Handlers().click;
  // The wrapper holds a copy of the earlier handler, since this assignment replaces the one in the
  // family.
  tabs->Handlers().click = [this, tab_click](int index) {
    // A tab click rebuilds the panel before it raises TabClick, so the build is noted also
    // when the host's handler throws.
    struct Note {
      RibbonWatch* watch;
      ~Note() { watch->NoteBuild(); }
    } note{this};
    if (tab_click) tab_click(index);
  };
  ControlOf(ribbon).GetSurface().SetErrorSink([this](const std::exception& error) {
    // Keeps the first error only; later ones are dropped until Check has reported it.
    if (handler_error_.empty()) handler_error_ = error.what();
  });
  ui::ClickHandler button_click = buttons->Handlers().click;
  buttons->Handlers().click = [this, button_click](int index) {
    // Counted before the call is passed on, so a click whose handler throws still counts.
    ++but_mouse_clicks_;
    if (button_click) button_click(index);
  };
}

void RibbonWatch::Refresh() {
  ribbon_.Refresh();
  NoteBuild();
}

void RibbonWatch::NoteBuild() { buttons_at_build_ = ribbon_.Tables().ButCount; }

int RibbonWatch::ExpectedButtons() const {
  const RibbonTables& t = ribbon_.Tables();
  const RibbonElements& e = ElementsOf(ribbon_);
  int expected = 0;
  for (int k : e.CatMouse.LoadedIndexes()) {
    // A block adds no buttons when it is hidden, lacks its centre or caption element, or lies out
    // of 16-bit range. The IsLoaded tests come before the elements are read.
    if (!e.CatMouse(k).Visible() || !e.Cat_Center_off.IsLoaded(k) || !e.Cat_Caption.IsLoaded(k) ||
        !CentreFits(e.Cat_Center_off(k).Left())) {
      continue;
    }
    const std::string& id = e.Cat_Caption(k).Tag();
    // Stops at the stored count, so buttons added to the table since the last build are not
    // expected yet.
    for (int b = 0; b < buttons_at_build_ && b < kMaxButtons; ++b) {
      if (t.ButSubCat[b] == id) ++expected;
    }
  }
  return expected;
}

void RibbonWatch::Check() const {
  if (!handler_error_.empty()) {
    // The exchange empties the stored error before throwing, so the next Check does not report it
    // again; this is why the field is mutable.
    Broken("a handler raised: " + std::exchange(handler_error_, std::string()));
  }
  CheckSameIndexes(ribbon_, kTabFamilies);
  CheckSameIndexes(ribbon_, kCatFamilies);
  CheckSameIndexes(ribbon_, kButtonFamilies);
  const RibbonTables& t = ribbon_.Tables();
  CheckBound(ribbon_, "TabMouse", t.TabCount);
  CheckBound(ribbon_, "CatMouse", t.CatCount);
  const int bound = ribbon_.Elements().ButMouse.UBound();
  const int expected = ExpectedButtons();
  // The bound is compared with the count itself, not the count less one: three matches expect
  // index 3, and none expects 0.
  if (bound != expected) {
    Broken("ButMouse reaches index " + std::to_string(bound) + " but the shown blocks matched " +
           std::to_string(expected) + " buttons");
  }
}

}  // namespace zel::fuzz
