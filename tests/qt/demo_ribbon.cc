/*
 * Builds the demo ribbon that the Qt tests share, logs its events and finds the points to click.
 * DemoWidget fills the icon list and the ribbon, hooks the callbacks to its log and waits until
 * the widget is exposed. The point helpers read the ribbon's current element views, so a point
 * holds for the layout and tab of that moment and must be asked for again after a change.
 */
#include "tests/qt/demo_ribbon.h"

#include <QTest>

#include "adapters/qt/device_pixels.h"
#include "host/form1.h"

namespace zel::qt::testing {

void FillLikeTheDemo(ZelRibbon& r, const ImageList& icons) {
  r.SetTheme(0);
  r.SetImageList(&icons);
  r.SetButtonCenter(false);
  r.AddTab("1", "EMPRESA");
  r.AddTab("9", "EXTRA");
  // The literal is split after \xB1 because the `a` that follows would be read as another hex
  // digit.
  r.AddCat("1", "1",
           "  Usuario             Contrase\xC3\xB1"
           "a    Sucursal ",
           false);
  r.AddCat("2", "1", "USUARIO", true);
  r.AddCat("3", "9", "Otros", false);
  r.AddButton("0", "2", "INGRESO", 7, false, "Log in");
  r.AddButton("1", "2", "SALIDA", 6);
  r.AddButton("2", "3", "MAS", 5, true);
  r.Refresh();
}

DemoWidget::DemoWidget() {
  // `icons` is declared before `widget`, so the list exists before the ribbon and is destroyed
  // after it.
  host::FillDemoImageList(icons);
  FillLikeTheDemo(widget.Ribbon(), icons);
  ZelRibbon& r = widget.Ribbon();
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
  // Element positions are in twips, 15 to a pixel: 9525 twips are 635 pixels.
  return QPoint(static_cast<int>((e.Left() + e.Width() / 2) / 15),
                static_cast<int>((e.Top() + e.Height() / 2) / 15));
}

namespace {

QPoint CentreByCaption(const FamilyView& hits, const FamilyView& captions,
                       const std::string& caption) {
  for (int i : hits.LoadedIndexes()) {
    // Hit areas and captions share their indexes; requiring a visible one skips buttons of the
    // other tab.
    if (hits(i).Visible() && captions.IsLoaded(i) && captions(i).Caption() == caption) {
      return CentreOf(hits, i);
    }
  }
  // Aborts the whole test program, so callers never get a made-up point.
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
