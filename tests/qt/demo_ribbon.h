// The demo window's ribbon in a RibbonWidget for the Qt tests, with a second tab and a
// tooltip so that tab clicks and tooltips have something to do, and the events it raises.
#pragma once

#include <QPoint>
#include <QRegion>
#include <memory>
#include <string>
#include <vector>

#include "zelribbon/qt/ribbon_widget.h"
#include "zelribbon/zelribbon.h"

namespace zel::qt::testing {

// The demo's width in device-independent pixels (9525 twips).
constexpr int kDemoWidth = 635;

void FillLikeTheDemo(ZelRibbon& ribbon, const ImageList& icons);

// A shown widget holding the demo ribbon, and every event it raised as "TabClick 9 EXTRA".
struct DemoWidget {
  DemoWidget();
  ImageList icons;
  RibbonWidget widget;
  std::vector<std::string> events;
};

// The widget pixel at the centre of a member of a family (ButMouse 2 is SALIDA).
QPoint CentreOf(const FamilyView& family, int index);
// The centre of the shown button or tab with `caption` (its hit area, ButMouse or TabMouse).
QPoint ButtonCentre(const ZelRibbon& ribbon, const std::string& caption);
QPoint TabCentre(const ZelRibbon& ribbon, const std::string& caption);

// The widget pixels that the ribbon's rectangles in device pixels cover.
QRegion LogicalRegion(const std::vector<PixelRect>& rects, double ratio);

}  // namespace zel::qt::testing
