// A Qt application with the ribbon across the top of its window.
//   qt6-app                     the window, until it is closed
//   qt6-app --quit-after MS     closes it after MS milliseconds
//   qt6-app --grab FILE.png     draws the window into FILE.png once it is shown, and closes
//   qt6-app --events            also prints each event the ribbon raises, a line each
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("The ribbon in a Qt window"));
  parser.addHelpOption();
  const QCommandLineOption quit_after(QStringLiteral("quit-after"),
                                      QStringLiteral("Close after <ms> milliseconds."),
                                      QStringLiteral("ms"));
  const QCommandLineOption grab(QStringLiteral("grab"),
                                QStringLiteral("Draw the window into <file> and close."),
                                QStringLiteral("file"));
  const QCommandLineOption events(QStringLiteral("events"),
                                  QStringLiteral("Print each event the ribbon raises."));
  parser.addOption(quit_after);
  parser.addOption(grab);
  parser.addOption(events);
  parser.process(app);

  app::MainWindow window(parser.isSet(events));
  window.show();

  bool ok = true;
  if (parser.isSet(quit_after)) {
    const int ms = parser.value(quit_after).toInt(&ok);
    if (!ok || ms < 0) {
      std::fprintf(stderr, "--quit-after takes a number of milliseconds, not '%s'\n",
                   qPrintable(parser.value(quit_after)));
      return 2;
    }
    QTimer::singleShot(ms, &app, &QApplication::quit);
  }
  if (parser.isSet(grab)) {
    // Once the loop has shown and laid out the window.
    QTimer::singleShot(0, &app, [&] {
      ok = window.grab().save(parser.value(grab));
      if (!ok) std::fprintf(stderr, "could not write %s\n", qPrintable(parser.value(grab)));
      app.quit();
    });
  }
  const int status = app.exec();
  return ok ? status : 1;
}
