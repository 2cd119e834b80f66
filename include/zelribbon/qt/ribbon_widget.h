// The ribbon as a Qt widget: put it across the top of a window, fill Ribbon() and connect its
// events. It paints through a QImage, repaints only what changed, forwards the pointer, keys
// and resizes, shows the ribbon's tooltips, follows the screen's device pixel ratio and hands
// the ribbon's accessibility tree to Qt's accessibility.
#pragma once

#include <QWidget>
#include <memory>

#include "zelribbon/embedded_ribbon.h"
#include "zelribbon/zel_ribbon.h"

namespace zel::qt {

class RibbonWidget : public QWidget {
  Q_OBJECT

 public:
  explicit RibbonWidget(QWidget* parent = nullptr);
  ~RibbonWidget() override;

  // Ready for SetTheme, SetImageList, Add*, Refresh and the event handlers.
  ZelRibbon& Ribbon();
  const ZelRibbon& Ribbon() const;
  // The embedded ribbon underneath, for its tooltip and its size in device pixels.
  EmbeddedRibbon& Embedded();
  const EmbeddedRibbon& Embedded() const;

  // Alt alone and F10 pressed anywhere in `window` reach the ribbon, which takes the focus
  // while it shows its KeyTips and gives it back when they go, as an office window does.
  void TakeKeyTipsFrom(QWidget* window);

  // The ribbon's height in device-independent pixels; the width is the layout's.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class RibbonAccess;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zel::qt
