// Interaction tests drive a themed ribbon through the real dispatch of a headless window and
// read back what lit up, what is pressed and which events reached the host. The sample content
// has a launcher and a plain category, buttons with and without a drop-down mark, a two-line
// caption, an empty tab and a tab whose launcher block is not the first.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ribbon/zel_ribbon.h"
#include "tests/ribbon/support/ribbon_fixture.h"
#include "ui/backends/headless_window.h"
#include "ui/core/input.h"

namespace zel::test_support {

// Element indexes of the sample content. Tabs: Home (selected first), Insert (no categories),
// View. Home's panel: block 0 Clipboard (launcher) with Paste (drop-down) and the two-line
// Cut; block 1 Font (no launcher) with Bold. View's panel: block 0 Layout with Grid, block 1
// Tables (launcher) with Table (drop-down).
namespace sample {
inline constexpr int kHome = 0, kInsert = 1, kView = 2;
inline constexpr int kClipboard = 0, kFont = 1;        // blocks on Home
inline constexpr int kLayout = 0, kTables = 1;         // blocks on View
inline constexpr int kPaste = 1, kCut = 2, kBold = 3;  // buttons on Home
inline constexpr int kGrid = 1, kTable = 2;            // buttons on View
}  // namespace sample

void AddSampleContent(ZelRibbon& r);

struct Pixel {
  int x = 0;
  int y = 0;
};

// The pixel whose centre lies in the middle of the element: floor((Left + Width / 2) / 15).
Pixel CentreOf(const ZelRibbon& r, const std::string& family, int index);
// The pixel nearest that middle at which the element is the topmost visible one, inside the
// control. Throws std::runtime_error when the element is hidden or covered everywhere.
Pixel TopmostPixel(const ZelRibbon& r, const std::string& family, int index);

// Which hover and pressed pieces are shown, by element index. A piece shown or hidden apart
// from the rest of its set (say Tab_left_over without Tab_center_over) is named in
// `mismatched`.
struct Look {
  std::vector<int> tabs{};      // Tab_*_over
  std::vector<int> cats{};      // Cat_*_on
  std::vector<int> buttons{};   // Button_left, _center, _right
  std::vector<int> glyphs{};    // Glip_on
  std::vector<int> dlg_on{};    // Cat_Dlg_on
  std::vector<int> dlg_over{};  // Cat_Dlg_over
  std::vector<int> pressed{};   // Button_*_over
  std::vector<std::string> mismatched{};
  bool operator==(const Look&) const = default;
};
void PrintTo(const Look& look, std::ostream* out);
Look ReadLook(const ZelRibbon& r);

// Indexes of the tabs that show the selected look (Tab_center); a -1 at the end says that
// Tab_left or Tab_right is out of step with Tab_center.
std::vector<int> SelectedTabs(const ZelRibbon& r);
// Captions of the category blocks shown, left to right.
std::vector<std::string> PanelCaptions(const ZelRibbon& r);

struct RaisedEvent {
  std::string name;
  std::string id;
  std::string caption;
  bool operator==(const RaisedEvent&) const = default;
};
void PrintTo(const RaisedEvent& event, std::ostream* out);

// A themed ribbon with the sample content in a headless window, recording every event it
// raises. The ribbon sits at the form's top-left corner, so window pixels are its pixels.
class InteractionTest : public testing::Test {
 public:
  // Public so that table cases can drive the pointer from their own functions.
  // Through the window: queued, dispatched to completion, repainted.
  void MoveOnto(const std::string& family, int index);
  void ClickOn(const std::string& family, int index);
  void MoveToLauncher(int block);

  // Straight into the ribbon's dispatch, with no move first.
  void DispatchAt(ui::InputType type, Pixel at, ui::MouseButton button = ui::MouseButton::kLeft);

 protected:
  InteractionTest();

  RibbonForm form_;
  ZelRibbon& r_ = form_.ribbon;
  ui::HeadlessWindow window_{form_};
  std::vector<RaisedEvent> raised_;
  std::vector<PixelRect> drop_down_rects_;  // of each ButtonDropDown, in order
};

}  // namespace zel::test_support
