/*
 * Builds a window in which a menu bar and the ribbon drive one text editor. The editing commands
 * live in QActions: menu and ribbon share the same objects, and the editor's signals set their
 * enabled and checked states, so both places follow. Buttons without an action go by their ID from
 * the ribbon's click signal to RunButton. The ribbon signals connected here also pass through
 * Tell, which shows them in the status bar.
 */
#include "main_window.h"

#include <zelribbon/qt/pictures.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "app_icons.h"

namespace app {
namespace {

// The icons in the ribbon's numbering, from 1.
enum Icon { kPaste = 1, kCut, kCopy, kBold, kItalic, kZoomIn, kZoomOut, kClose };

}  // namespace

MainWindow::MainWindow(bool print_events) : print_events_(print_events) {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ribbon_ = new zel::qt::RibbonWidget(central);
  editor_ = new QTextEdit(central);
  editor_->setPlainText(
      QStringLiteral("Select some text and use the ribbon above.\n"
                     "Alt or F10 shows the KeyTips."));
  layout->addWidget(ribbon_);
  layout->addWidget(editor_);
  setCentralWidget(central);
  setWindowTitle(QStringLiteral("ZelRibbon in Qt"));
  resize(760, 460);
  statusBar()->showMessage(QStringLiteral("Ready"));

  // The order matters: MakeActions connects to editor_ and fills icons_, FillRibbon needs those
  // pictures because AddButton refuses a number the list lacks, and ConnectRibbon ties the actions
  // and the zoom menu to the buttons added by then.
  MakeActions();
  FillRibbon(ribbon_->Ribbon());
  ConnectRibbon();
  // Alt in the editor shows the ribbon's KeyTips, as in an office window.
  ribbon_->TakeKeyTipsFrom(this);
  editor_->setFocus();
}

// The editing commands, in the menu bar and (bound below) on the ribbon: each has one state,
// wherever it is shown.
void MainWindow::MakeActions() {
  // The order must follow enum Icon, which numbers from 1: kCut is 2, so make() takes icons[1],
  // the X, and the ribbon finds the same picture under 2.
  const QList<QIcon> icons = {DrawIcon(QColor(0x2f, 0x6f, 0xb5), QStringLiteral("P")),
                              DrawIcon(QColor(0xb5, 0x3a, 0x2f), QStringLiteral("X")),
                              DrawIcon(QColor(0x3a, 0x8f, 0x4a), QStringLiteral("C")),
                              DrawIcon(QColor(0x44, 0x44, 0x44), QStringLiteral("B")),
                              DrawIcon(QColor(0x6a, 0x4a, 0x9a), QStringLiteral("I")),
                              DrawIcon(QColor(0xc0, 0x7a, 0x1a), QStringLiteral("+")),
                              DrawIcon(QColor(0xc0, 0x7a, 0x1a), QStringLiteral("-")),
                              DrawIcon(QColor(0x80, 0x80, 0x80), QString(QChar(0x00d7)))};
  icons_ = zel::qt::ImageListFromIcons(icons);
  const auto make = [this, &icons](Icon icon, const QString& text, const QString& tip) {
    auto* action = new QAction(icons[icon - 1], text, this);
    action->setToolTip(tip);
    return action;
  };
  paste_ = make(kPaste, QStringLiteral("&Paste"), QStringLiteral("Paste from the clipboard"));
  cut_ = make(kCut, QStringLiteral("Cu&t"), QStringLiteral("Cut the selection"));
  copy_ = make(kCopy, QStringLiteral("&Copy"), QStringLiteral("Copy the selection"));
  bold_ = make(kBold, QStringLiteral("&Bold"), QStringLiteral("Bold on or off"));
  italic_ = make(kItalic, QStringLiteral("&Italic"), QStringLiteral("Italic on or off"));
  paste_->setShortcut(QKeySequence::Paste);
  cut_->setShortcut(QKeySequence::Cut);
  copy_->setShortcut(QKeySequence::Copy);
  bold_->setCheckable(true);
  italic_->setCheckable(true);
  connect(paste_, &QAction::triggered, editor_, &QTextEdit::paste);
  connect(cut_, &QAction::triggered, editor_, &QTextEdit::cut);
  connect(copy_, &QAction::triggered, editor_, &QTextEdit::copy);
  // toggled, unlike triggered, also fires when code calls setChecked, so the handler runs for
  // changes that come from the editor too.
  connect(bold_, &QAction::toggled, editor_,
          [this](bool on) { editor_->setFontWeight(on ? QFont::Bold : QFont::Normal); });
  connect(italic_, &QAction::toggled, editor_, &QTextEdit::setFontItalic);
  // Cut and copy have something to do only with a selection, on the ribbon as in the menu.
  cut_->setEnabled(false);
  copy_->setEnabled(false);
  // copyAvailable reports changes of the selection, not its state at the start, hence the two
  // setEnabled(false) calls above.
  connect(editor_, &QTextEdit::copyAvailable, cut_, &QAction::setEnabled);
  connect(editor_, &QTextEdit::copyAvailable, copy_, &QAction::setEnabled);
  // The way back from editor to actions. When the cursor enters bold text, setChecked(true) emits
  // toggled and the editor is set to bold again; a further setChecked(true) changes nothing and
  // emits nothing, which ends the round.
  connect(editor_, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat& f) {
    bold_->setChecked(f.fontWeight() > QFont::Normal);
    italic_->setChecked(f.fontItalic());
  });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addActions({cut_, copy_, paste_});
  QMenu* format = menuBar()->addMenu(QStringLiteral("F&ormat"));
  format->addActions({bold_, italic_});

  // The zoom button's lower part opens this menu under it.
  zoom_menu_ = new QMenu(this);
  for (int percent : {100, 150, 200}) {
    // percent is captured by value because the loop variable is gone when the action runs. The
    // size is taken from the default QFont, not the editor's current one, so choices don't
    // multiply: with a 10-point default, 150% gives 15 points whatever was chosen before.
    zoom_menu_->addAction(QStringLiteral("%1%").arg(percent), this, [this, percent] {
      QFont font = editor_->font();
      font.setPointSizeF(QFont().pointSizeF() * percent / 100);
      editor_->setFont(font);
    });
  }
}

// Goes from the outside in, since a category names its tab and a button its category. The image
// list comes before the first button, as AddButton with a picture is refused without one.
void MainWindow::FillRibbon(zel::ZelRibbon& ribbon) {
  ribbon.SetTheme(1);
  ribbon.SetImageList(&icons_);
  ribbon.AddTab("home", "Home");
  ribbon.AddTab("view", "View");
  ribbon.AddCat("clipboard", "home", "Clipboard", true);
  ribbon.AddCat("font", "home", "Font", false);
  ribbon.AddCat("zoom", "view", "Zoom", false);
  ribbon.AddCat("window", "view", "Window", false);
  ribbon.AddButton("paste", "clipboard", "Paste", kPaste);
  ribbon.AddButton("cut", "clipboard", "Cut", kCut);
  ribbon.AddButton("copy", "clipboard", "Copy", kCopy);
  ribbon.AddButton("bold", "font", "Bold", kBold);
  ribbon.AddButton("italic", "font", "Italic", kItalic);
  ribbon.AddButton("zoomin", "zoom", "Zoom in", kZoomIn, /*zMore=*/true, "Larger text");
  ribbon.AddButton("zoomout", "zoom", "Zoom out", kZoomOut, false, "Smaller text");
  ribbon.AddButton("close", "window", "Close", kClose, false, "Close the window");
  // A split needs the zMore mark, which zoomin was given above and zoomout was not.
  ribbon.SetButtonSplit("zoomin", true);
  ribbon.Refresh();
}

// The IDs here must match those in FillRibbon, letter for letter.
void MainWindow::ConnectRibbon() {
  ribbon_->bindAction(QStringLiteral("paste"), paste_);
  ribbon_->bindAction(QStringLiteral("cut"), cut_);
  ribbon_->bindAction(QStringLiteral("copy"), copy_);
  ribbon_->bindAction(QStringLiteral("bold"), bold_);
  ribbon_->bindAction(QStringLiteral("italic"), italic_);
  ribbon_->setButtonMenu(QStringLiteral("zoomin"), zoom_menu_);

  using zel::qt::RibbonWidget;
  connect(ribbon_, &RibbonWidget::tabClicked, this,
          [this](const QString& id, const QString& caption) { Tell("TabClick", id, caption); });
  connect(ribbon_, &RibbonWidget::categoryClicked, this,
          [this](const QString& id, const QString& caption) { Tell("CatClick", id, caption); });
  connect(ribbon_, &RibbonWidget::buttonClicked, this,
          [this](const QString& id, const QString& caption) {
            // A bound button's ID matches no branch in RunButton, so its command is left to the
            // QAction and is not run a second time here.
            Tell("ButtonClick", id, caption);
            RunButton(id);
          });
  connect(ribbon_, &RibbonWidget::buttonDropDown, this,
          [this](const QString& id, const QString& caption, const QRect&) {
            Tell("ButtonDropDown", id, caption);
          });
}

// The buttons without an action of their own.
void MainWindow::RunButton(const QString& id) {
  if (id == QLatin1String("zoomin")) {
    // Steps from the current size, unlike the zoom menu: after 150% of a 10-point default, 15
    // points become 17.
    editor_->zoomIn(2);
  } else if (id == QLatin1String("zoomout")) {
    editor_->zoomOut(2);
  } else if (id == QLatin1String("close")) {
    // After the ribbon's call has returned: the window goes, and the ribbon with it.
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void MainWindow::Tell(const char* event, const QString& id, const QString& caption) {
  // The three-argument arg() fills the places in one pass, so a caption that itself contains %1
  // stays as it is.
  const QString line = QStringLiteral("%1 %2 %3").arg(QLatin1String(event), id, caption);
  statusBar()->showMessage(line);
  if (print_events_) {
    std::printf("%s\n", qPrintable(line));
    // Standard output is usually buffered when it goes to a pipe or a file; flushing lets a reader
    // see each event as it happens.
    std::fflush(stdout);
  }
}

}  // namespace app
