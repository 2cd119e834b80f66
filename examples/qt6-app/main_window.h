// The example's window: a menu bar, the ribbon below it, a text editor that both act on, and a
// status bar that tells the last signal the ribbon emitted. The editing commands are QActions
// that the menu bar and the ribbon share; the zoom button is split, with a menu of its own.
#pragma once

#include <zelribbon/qt/ribbon_widget.h>
#include <zelribbon/zelribbon.h>

#include <QMainWindow>

class QAction;
class QMenu;
class QTextEdit;

namespace app {

class MainWindow : public QMainWindow {
 public:
  // `print_events`: each signal the ribbon emits also goes to standard output.
  explicit MainWindow(bool print_events = false);

 private:
  void MakeActions();
  void FillRibbon(zel::ZelRibbon& ribbon);
  void ConnectRibbon();
  void RunButton(const QString& id);
  void Tell(const char* event, const QString& id, const QString& caption);

  bool print_events_;
  zel::ImageList icons_;  // outlives the ribbon, which draws from it
  zel::qt::RibbonWidget* ribbon_;
  QTextEdit* editor_;
  QAction* paste_;
  QAction* cut_;
  QAction* copy_;
  QAction* bold_;
  QAction* italic_;
  QMenu* zoom_menu_;
};

}  // namespace app
