/*
 * Fills a ribbon with sample content, aims pointer input at its elements and reads the result back
 * from element visibility. Aiming goes from an element's twips to a pixel, and TopmostPixel asks
 * the surface's own hit test whether that pixel really reaches the element. MoveOnto and ClickOn
 * send the pixel through the window, while DispatchAt hands an event straight to the surface.
 * ReadLook and SelectedTabs compare families that should light up together, and the handlers set
 * in the constructor collect events in raised_.
 */
#include "tests/ribbon/support/interaction_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ui/core/element_family.h"
#include "ui/data/geometry.h"

namespace zel::test_support {
namespace {

std::vector<int> ShownIndexes(const ZelRibbon& r, const std::string& family) {
  std::vector<int> shown;
  for (int i : ControlOf(r).GetSurface().Family(family)->LoadedIndexes()) {
    if (El(r, family, i).Visible()) shown.push_back(i);
  }
  return shown;
}

// The shown indexes of `lead`; each of `others` that differs from them is named.
std::vector<int> ShownSet(const ZelRibbon& r, const std::string& lead,
                          const std::vector<std::string>& others, Look& look) {
  std::vector<int> shown = ShownIndexes(r, lead);
  for (const std::string& f : others) {
    // The whole index lists are compared, so a lead of {2} against {0,2} names the family, as does
    // {2} against an empty list.
    if (ShownIndexes(r, f) != shown) look.mismatched.push_back(f);
  }
  return shown;
}

void PrintIndexes(const char* name, const std::vector<int>& v, std::ostream* out) {
  *out << name << "{";
  for (size_t i = 0; i < v.size(); ++i) *out << (i ? "," : "") << v[i];
  *out << "} ";
}

// Floor rounds towards minus infinity where a plain cast would round towards zero: with 15 twips
// to a pixel, 100 gives 6, and -1 gives -1 rather than 0.
int PixelOf(float twips) { return static_cast<int>(std::floor(twips / ui::kTwipsPerPixel)); }

}  // namespace

// The order of these calls matters, because tests address elements by index: paste, cut and bold
// must stay in this order to match kPaste, kCut and kBold.
void AddSampleContent(ZelRibbon& r) {
  r.AddTab("home", "Home");
  r.AddTab("insert", "Insert");
  r.AddTab("view", "View");
  r.AddCat("clip", "home", "Clipboard", true);
  r.AddCat("font", "home", "Font", false);
  r.AddCat("layout", "view", "Layout", false);
  r.AddCat("tables", "view", "Tables", true);
  r.AddButton("paste", "clip", "Paste", 2, true, "Paste from the clipboard");
  r.AddButton("cut", "clip", "Cut\r\nSelection", 4);
  r.AddButton("bold", "font", "Bold", 1);
  r.AddButton("grid", "layout", "Grid", 5);
  r.AddButton("table", "tables", "Table", 3, true);
}

Pixel CentreOf(const ZelRibbon& r, const std::string& family, int index) {
  const ui::Element& e = El(r, family, index);
  return {PixelOf(e.Left() + e.Width() / 2), PixelOf(e.Top() + e.Height() / 2)};
}

// Tries the middle first, then scans the element's rectangle, clipped to the surface, for the
// nearest pixel whose hit test returns this very element.
Pixel TopmostPixel(const ZelRibbon& r, const std::string& family, int index) {
  const ui::Surface& s = ControlOf(r).GetSurface();
  const ui::Element& e = El(r, family, index);
  const Pixel centre = CentreOf(r, family, index);
  if (s.HitTestPixel(centre.x, centre.y) == &e) return centre;
  const ui::Bounds b = e.GetBounds();
  const int x0 = std::max(0, PixelOf(b.left)),
            x1 = std::min(PixelOf(s.Width()), PixelOf(b.Right()));
  // Both ends are inclusive, so the scan may take in a pixel just past the edge: a bottom at 150
  // twips gives row 10, which starts at 150. The hit test decides whether it counts.
  const int y0 = std::max(0, PixelOf(b.top)),
            y1 = std::min(PixelOf(s.Height()), PixelOf(b.Bottom()));
  Pixel best;
  long best_distance = std::numeric_limits<long>::max();
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const long d = long{x - centre.x} * (x - centre.x) + long{y - centre.y} * (y - centre.y);
      // The cheap distance check comes first, so the hit test runs only for pixels that would
      // improve the result. On a tie the strict comparison keeps the earlier pixel, the upper one
      // or, within a row, the left one.
      if (d < best_distance && s.HitTestPixel(x, y) == &e) {
        best = {x, y};
        best_distance = d;
      }
    }
  }
  // The distance still at its starting value means that no pixel passed the hit test, and best
  // would be a meaningless 0,0.
  if (best_distance == std::numeric_limits<long>::max()) {
    throw std::runtime_error(family + "(" + std::to_string(index) + ") is topmost nowhere");
  }
  return best;
}

// The ShownSet calls all append to the same mismatched list, so comparing with Look{} also checks
// that no set is partly lit. Glyphs and launcher pieces are single families with nothing to be
// compared against.
Look ReadLook(const ZelRibbon& r) {
  Look look;
  look.tabs = ShownSet(r, "Tab_center_over", {"Tab_left_over", "Tab_right_over"}, look);
  look.cats = ShownSet(r, "Cat_Center_on", {"Cat_Left_on", "Cat_Right_on"}, look);
  look.buttons = ShownSet(r, "Button_center", {"Button_left", "Button_right"}, look);
  look.glyphs = ShownIndexes(r, "Glip_on");
  look.dlg_on = ShownIndexes(r, "Cat_Dlg_on");
  look.dlg_over = ShownIndexes(r, "Cat_Dlg_over");
  look.pressed = ShownSet(r, "Button_center_over", {"Button_left_over", "Button_right_over"}, look);
  return look;
}

void PrintTo(const Look& look, std::ostream* out) {
  PrintIndexes("tabs", look.tabs, out);
  PrintIndexes("cats", look.cats, out);
  PrintIndexes("buttons", look.buttons, out);
  PrintIndexes("glyphs", look.glyphs, out);
  PrintIndexes("dlg_on", look.dlg_on, out);
  PrintIndexes("dlg_over", look.dlg_over, out);
  PrintIndexes("pressed", look.pressed, out);
  for (const std::string& m : look.mismatched) *out << "mismatched:" << m << " ";
}

std::vector<int> SelectedTabs(const ZelRibbon& r) {
  Look unused;
  std::vector<int> selected = ShownSet(r, "Tab_center", {"Tab_left", "Tab_right"}, unused);
  // With Tab_center shown at 2 and Tab_left at 0 and 2, the result is {2, -1}, which cannot equal
  // a list of real indexes.
  if (!unused.mismatched.empty()) selected.push_back(-1);  // caps out of step with the centre
  return selected;
}

std::vector<std::string> PanelCaptions(const ZelRibbon& r) {
  std::vector<std::string> captions;
  for (int k : ShownIndexes(r, "Cat_Caption"))
    captions.push_back(Label(r, "Cat_Caption", k).Caption());
  return captions;
}

void PrintTo(const RaisedEvent& event, std::ostream* out) {
  *out << event.name << "(" << testing::PrintToString(event.id) << ", "
       << testing::PrintToString(event.caption) << ")";
}

InteractionTest::InteractionTest() {
  // The inner lambda keeps only the pointer to the name, which is fine for string literals but not
  // for a temporary string.
  auto record = [this](const char* name) {
    return [this, name](const std::string& id, const std::string& caption) {
      raised_.push_back({name, id, caption});
    };
  };
  r_.TabClick = record("TabClick");
  r_.CatClick = record("CatClick");
  r_.ButtonClick = record("ButtonClick");
  r_.ButtonDropDown = [this](const std::string& id, const std::string& caption,
                             const PixelRect& rect) {
    raised_.push_back({"ButtonDropDown", id, caption});
    drop_down_rects_.push_back(rect);
  };
  // The handlers are already in place here, so an event raised during setup would also land in
  // raised_.
  r_.SetTheme(0);
  AddSampleContent(r_);
  r_.Refresh();
}

void InteractionTest::MoveOnto(const std::string& family, int index) {
  const Pixel p = TopmostPixel(r_, family, index);
  window_.MoveTo(p.x, p.y);
}

void InteractionTest::ClickOn(const std::string& family, int index) {
  const Pixel p = TopmostPixel(r_, family, index);
  window_.Click(p.x, p.y);
}

// Uses the plain middle of Cat_Dlg, so unlike MoveOnto it does not throw when that element is
// hidden or covered by another.
void InteractionTest::MoveToLauncher(int block) {
  const Pixel p = CentreOf(r_, "Cat_Dlg", block);
  window_.MoveTo(p.x, p.y);
}

void InteractionTest::DispatchAt(ui::InputType type, Pixel at, ui::MouseButton button) {
  ui::InputEvent ev;
  ev.type = type;
  ev.x = at.x;
  ev.y = at.y;
  // For a move the button argument is ignored and the event keeps its default button.
  if (type == ui::InputType::kDown || type == ui::InputType::kUp) ev.button = button;
  ControlOf(r_).GetSurface().Dispatch(ev);
}

}  // namespace zel::test_support
