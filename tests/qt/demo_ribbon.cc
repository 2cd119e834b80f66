/*
 * Builds the demo window's ribbon for the Qt tests and turns captions into places to click. One
 * routine fills a given ribbon from the host's demo data plus a few additions, so a test can fill
 * a second ribbon identically. The widget fixture uses it, then hooks handlers that append to its
 * event log, while the lookups walk the loaded, visible elements to find a caption's centre in
 * widget pixels.
 */
#include "tests/qt/demo_ribbon.h"

#include <QTest>

#include "adapters/qt/device_pixels.h"
#include "host/form1.h"

namespace zel::qt::testing {

void FillLikeTheDemo(ZelRibbon& r, const ImageList& icons) {
  host::RibbonFile demo = host::DemoRibbonItems();
  demo.tabs.push_back({"9", "EXTRA"});
  demo.categories[1].dialog_launcher = true;
  // The demo's third category names a tab it has not, so it never shows; here it fills EXTRA.
  demo.categories[2] = {"3", "9", "Otros", false};
  demo.buttons[0].tooltip = "Log in";
  demo.buttons.push_back({"2", "3", "MAS", 5, true});
  r.SetTheme(0);
  r.SetImageList(&icons);
  r.SetButtonCenter(false);
  host::AddRibbonItems(demo, r);
  r.Refresh();
}

DemoWidget::DemoWidget() {
  host::FillDemoImageList(icons);
  FillLikeTheDemo(widget.Ribbon(), icons);
  ZelRibbon& r = widget.Ribbon();
  // The handlers capture `this` to reach the log, so the object must stay where it was built.
  const auto log = [this](const char* name) {
    return [this, name](const std::string& id, const std::string& caption) {
      events.push_back(std::string(name) + " " + id + " " + caption);
    };
  };
  r.TabClick = log("TabClick");
  r.CatClick = log("CatClick");
  r.ButtonClick = log("ButtonClick");
  r.ButtonDropDown = [this](const std::string& id, const std::string& caption, const PixelRect&) {
    events.push_back("ButtonDropDown " + id + " " + caption);
  };
  widget.resize(kDemoWidth, widget.sizeHint().height());
  widget.show();
  if (!QTest::qWaitForWindowExposed(&widget)) qWarning("the ribbon widget was never exposed");
}

QPoint CentreOf(const FamilyView& family, int index) {
  const ElementView e = family(index);
  // Elements are measured in twips, 15 to a pixel: a left of 1500 and a width of 600 give (1500 +
  // 300) / 15 = 120.
  return QPoint(static_cast<int>((e.Left() + e.Width() / 2) / 15),
                static_cast<int>((e.Top() + e.Height() / 2) / 15));
}

namespace {

QPoint CentreByCaption(const FamilyView& hits, const FamilyView& captions,
                       const std::string& caption) {
  for (int i : hits.LoadedIndexes()) {
    // Hidden elements are skipped, so a button on an unselected tab isn't found and qFatal ends
    // the run; select its tab first.
    if (hits(i).Visible() && captions.IsLoaded(i) && captions(i).Caption() == caption) {
      return CentreOf(hits, i);
    }
  }
  qFatal("nothing shown is captioned %s", caption.c_str());
}

}  // namespace

QPoint ButtonCentre(const ZelRibbon& ribbon, const std::string& caption) {
  return CentreByCaption(ribbon.Elements().ButMouse, ribbon.Elements().Button_Caption, caption);
}

QPoint TabCentre(const ZelRibbon& ribbon, const std::string& caption) {
  return CentreByCaption(ribbon.Elements().TabMouse, ribbon.Elements().Tab_caption, caption);
}

QRegion LogicalRegion(const std::vector<PixelRect>& rects, double ratio) {
  QRegion region;
  for (const PixelRect& r : rects) region += LogicalRect(r, ratio);
  return region;
}

}  // namespace zel::qt::testing
