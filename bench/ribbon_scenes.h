// The ribbons the ribbon benchmarks run on: the demo window's own content, the peer's shape
// (31 tabs, one category on each, 91 buttons) and a dense one (every category and button on
// the selected tab), each in Form1's themed window with a headless window over it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/form1.h"
#include "ribbon/zel_ribbon.h"
#include "ui/backends/headless_window.h"
#include "ui/core/element.h"

namespace zel::bench {

// A headless window whose whole frame can be repainted on demand and which counts what it
// would present.
class BenchWindow : public ui::HeadlessWindow {
 public:
  using HeadlessWindow::HeadlessWindow;
  void RepaintAll() {
    GetRenderer().InvalidateAll();
    Refresh();
  }
  uint64_t Presents() const { return presents_; }
  uint64_t PresentedPixels() const { return presented_pixels_; }

 protected:
  void Present(const std::vector<ui::PixelBox>& rects) override {
    ++presents_;
    for (const ui::PixelBox& r : rects) {
      presented_pixels_ += static_cast<uint64_t>(r.Width()) * static_cast<uint64_t>(r.Height());
    }
  }

 private:
  uint64_t presents_ = 0;
  uint64_t presented_pixels_ = 0;
};

enum class RibbonShape { kDemo, kFull, kDense };

// The peer's number of buttons, which the full and dense shapes hold unless told otherwise.
inline constexpr int kPeerButtons = 91;

struct PixelPoint {
  int x = 0;
  int y = 0;
};

// Form1 themed and filled as its load handler does, in the given shape (the first `buttons`
// of the shape's buttons), refreshed once, with no window yet.
// At `scale` the ribbon is dressed and laid out for a screen of that density.
std::unique_ptr<host::Form1> BuildForm(RibbonShape shape, int buttons = kPeerButtons,
                                       double scale = 1);

// Fills a themed ribbon's tables in the full or the dense shape (the first `buttons` of its
// buttons), as BuildForm does; the caller refreshes it.
void FillRibbon(ZelRibbon& ribbon, RibbonShape shape, int buttons = kPeerButtons);

// The window pixel at the centre of an element of the form's ribbon, on a window at `scale`.
PixelPoint CentreOf(const host::Form1& form, const ui::Element& element, double scale = 1);

class RibbonScene {
 public:
  // Themes and fills the ribbon as Form1's load handler does, refreshes it once and opens
  // the window, whose first frame is painted.
  explicit RibbonScene(RibbonShape shape, int buttons = kPeerButtons, double scale = 1);

  host::Form1& Form() { return *form_; }
  ZelRibbon& Ribbon() { return form_->ZelRibbon1; }
  BenchWindow& Window() { return *window_; }

  // The window pixel at the centre of an element of the ribbon.
  PixelPoint CentreOf(const ui::Element& element) const;
  // The centres of the tabs a click can reach: those whose centre the window shows.
  std::vector<PixelPoint> ClickableTabCentres() const;
  // The highest element id the ribbon's surface holds: ids are never reused, so the growth
  // of this across a call is the number of elements the call loaded.
  uint64_t LastElementId() const;
  // Buttons the last build placed (hit areas loaded besides the template).
  int ButtonsPlaced() const;

 private:
  std::unique_ptr<host::Form1> form_;
  std::unique_ptr<BenchWindow> window_;
  double scale_;
};

}  // namespace zel::bench
