// The ribbon as a Qt widget: put it across the top of a window, fill Ribbon() and connect its
// signals. It paints through a QImage, repaints only what changed, forwards the pointer, keys
// and resizes, shows the ribbon's tooltips (toolTip() is the one shown, a rich tooltip's
// description on a line under its title), follows the screen's device pixel ratio and the
// palette's darkness (the dark colour scheme while QPalette::Window is dark) and hands the
// ribbon's accessibility tree to Qt's accessibility.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

#include "zelribbon/embedded_ribbon.h"
#include "zelribbon/qt/export.h"
#include "zelribbon/zel_ribbon.h"

class QAction;
class QMenu;

namespace zel::qt {

class ZEL_QT_API RibbonWidget : public QWidget {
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

  // The button follows the action's text, icon, tool tip, enabled, checkable and checked state
  // and visibility (an invisible action disables the button: a button cannot hide), and a click
  // on it triggers the action, until either is destroyed or another action is bound to it. A
  // null action ends the binding. The button must have been added; else the call warns and
  // binds nothing.
  void bindAction(const QString& buttonId, QAction* action);
  // The menu opens under the button on a click of a split button's lower part, or on a click of
  // a button with the drop-down mark that is not split, and from the keyboard (Down on the
  // split button, or its KeyTip); Escape closes it. The widget does not own the menu; a null
  // menu takes it back. buttonDropDown and buttonClicked are emitted either way.
  void setButtonMenu(const QString& buttonId, QMenu* menu);

 signals:
  // The ribbon's events as Qt signals, emitted after the ribbon's own handlers (which a host may
  // still set) have run; connected across threads, they are queued as Qt connections are.
  void tabClicked(const QString& id, const QString& caption);
  void categoryClicked(const QString& id, const QString& caption);
  void buttonClicked(const QString& id, const QString& caption);
  // The lower part of a split button: `globalRect` is the button on the screen, in the
  // screen's device-independent pixels, ready for QMenu::popup(globalRect.bottomLeft()).
  void buttonDropDown(const QString& id, const QString& caption, const QRect& globalRect);
  // An item of a button's own menu (ZelRibbon::SetButtonMenu) was chosen. That menu, and every
  // other popup the ribbon opens, shows as a Qt::Popup widget at its place on the screen.
  void menuItemClicked(const QString& buttonId, const QString& itemId, const QString& caption);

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
