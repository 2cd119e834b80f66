// The example's window: the ribbon across the top, a text editor below it that the ribbon's
// buttons act on, and a status bar that tells the last event the ribbon raised.
#pragma once

#include <QMainWindow>
#include <string>
#include <zelribbon/qt/ribbon_widget.h>
#include <zelribbon/zelribbon.h>

class QTextEdit;

namespace app {

class MainWindow : public QMainWindow {
 public:
  // `print_events`: each event the ribbon raises also goes to standard output.
  explicit MainWindow(bool print_events = false);

 private:
  void FillRibbon(zel::ZelRibbon& ribbon);
  void RunButton(const std::string& id);
  void Tell(const char* event, const std::string& id, const std::string& caption);

  bool print_events_;
  zel::ImageList icons_;  // outlives the ribbon, which draws from it
  zel::qt::RibbonWidget* ribbon_;
  QTextEdit* editor_;
};

}  // namespace app
