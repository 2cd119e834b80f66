/*
 * Builds the window's widgets, fills the ribbon and passes what the ribbon raises to the editor
 * and the status bar. The constructor makes the widgets before it calls FillRibbon, whose handlers
 * reach them later through `this`. A click goes from a handler to Tell, which reports it, and for
 * a button then to RunButton, which picks the editor's action by ID. The IDs given to AddButton
 * and those compared in RunButton must therefore agree.
 */
#include "main_window.h"

#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "app_icons.h"

namespace app {

MainWindow::MainWindow(bool print_events) : print_events_(print_events) {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ribbon_ = new zel::qt::RibbonWidget(central);
  editor_ = new QTextEdit(central);
  editor_->setPlainText(QStringLiteral("Select some text and use the ribbon above.\n"
                                       "Alt or F10 shows the KeyTips."));
  layout->addWidget(ribbon_);
  layout->addWidget(editor_);
  setCentralWidget(central);
  setWindowTitle(QStringLiteral("ZelRibbon in Qt"));
  resize(760, 420);
  statusBar()->showMessage(QStringLiteral("Ready"));

  FillRibbon(ribbon_->Ribbon());
  // Alt in the editor shows the ribbon's KeyTips, as in an office window.
  ribbon_->TakeKeyTipsFrom(this);
  editor_->setFocus();
}

void MainWindow::FillRibbon(zel::ZelRibbon& ribbon) {
  // Order matters: a button's icon number is a position in this list, counted from 1. "P" is item
  // 1, which paste asks for, and the last entry is item 8, which close asks for.
  const struct {
    QColor colour;
    const char* sign;
  } icons[] = {{QColor(0x2f, 0x6f, 0xb5), "P"}, {QColor(0xb5, 0x3a, 0x2f), "X"},
               {QColor(0x3a, 0x8f, 0x4a), "C"}, {QColor(0x44, 0x44, 0x44), "B"},
               {QColor(0x6a, 0x4a, 0x9a), "I"}, {QColor(0xc0, 0x7a, 0x1a), "+"},
               {QColor(0xc0, 0x7a, 0x1a), "-"}, {QColor(0x80, 0x80, 0x80), "\u00d7"}};
  for (const auto& icon : icons) icons_.Add(DrawIcon(icon.colour, QString::fromUtf8(icon.sign)));

  ribbon.SetTheme(1);
  ribbon.SetImageList(&icons_);
  // Tabs come first, then categories, then buttons: a category names its tab by ID, and a button
  // its category.
  ribbon.AddTab("home", "Home");
  ribbon.AddTab("view", "View");
  ribbon.AddCat("clipboard", "home", "Clipboard", true);
  ribbon.AddCat("font", "home", "Font", false);
  ribbon.AddCat("zoom", "view", "Zoom", false);
  ribbon.AddCat("window", "view", "Window", false);
  ribbon.AddButton("paste", "clipboard", "Paste", 1, false, "Paste from the clipboard");
  ribbon.AddButton("cut", "clipboard", "Cut", 2, false, "Cut the selection");
  ribbon.AddButton("copy", "clipboard", "Copy", 3, false, "Copy the selection");
  ribbon.AddButton("bold", "font", "Bold", 4, false, "Bold on or off");
  ribbon.AddButton("italic", "font", "Italic", 5, false, "Italic on or off");
  ribbon.AddButton("zoomin", "zoom", "Zoom in", 6, false, "Larger text");
  ribbon.AddButton("zoomout", "zoom", "Zoom out", 7, false, "Smaller text");
  ribbon.AddButton("close", "window", "Close", 8, false, "Close the window");

  ribbon.TabClick = [this](const std::string& id, const std::string& caption) {
    Tell("TabClick", id, caption);
  };
  ribbon.CatClick = [this](const std::string& id, const std::string& caption) {
    Tell("CatClick", id, caption);
  };
  // Reports before it acts, so the status bar names the click even when RunButton has no branch
  // for the ID.
  ribbon.ButtonClick = [this](const std::string& id, const std::string& caption) {
    Tell("ButtonClick", id, caption);
    RunButton(id);
  };
  ribbon.Refresh();
}

void MainWindow::RunButton(const std::string& id) {
  if (id == "paste") {
    editor_->paste();
  } else if (id == "cut") {
    editor_->cut();
  } else if (id == "copy") {
    editor_->copy();
  } else if (id == "bold") {
    // Any weight above normal counts as bold, so half-bold text first turns normal and only the
    // next click makes it bold.
    editor_->setFontWeight(editor_->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
  } else if (id == "italic") {
    editor_->setFontItalic(!editor_->fontItalic());
  } else if (id == "zoomin") {
    // The same step as zooming out, so one click on each cancels the other.
    editor_->zoomIn(2);
  } else if (id == "zoomout") {
    editor_->zoomOut(2);
  } else if (id == "close") {
    // After the ribbon's handler has returned: the window goes, and the ribbon with it.
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void MainWindow::Tell(const char* event, const std::string& id, const std::string& caption) {
  // One call fills all three places at once, so a caption that itself contains "%1" is shown as it
  // is.
  statusBar()->showMessage(QStringLiteral("%1 %2 %3")
                               .arg(QLatin1String(event), QString::fromStdString(id),
                                    QString::fromStdString(caption)));
  if (print_events_) {
    std::printf("%s %s %s\n", event, id.c_str(), caption.c_str());
    // Standard output to a pipe is usually buffered in blocks; the flush lets a reader see each
    // event as it happens.
    std::fflush(stdout);
  }
}

}  // namespace app
