#include <zelribbon/qt/ribbon_widget.h>
#include <zelribbon/zelribbon.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zel::ImageList icons;  // before the window, so that it outlives the ribbon
  icons.Add(std::make_shared<zel::Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF3080F0)));

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* ribbon =
      new zel::qt::RibbonWidget(&window);  // as high as the ribbon, as wide as the layout
  auto* content = new QLabel("Your application here", &window);
  layout->addWidget(ribbon);
  layout->addWidget(content, 1);

  zel::ZelRibbon& r = ribbon->Ribbon();
  r.SetTheme(2);  // "SILVER"
  r.SetImageList(&icons);
  r.AddTab("home", "Home");
  r.AddCat("clip", "home", "Clipboard", /*zDlgButton=*/true);
  r.AddButton("paste", "clip", "Paste", 1, /*zMore=*/false, "Paste it");
  r.ButtonClick = [content](const std::string&, const std::string& caption) {
    content->setText(QString::fromStdString("Clicked " + caption));
  };
  r.Refresh();
  ribbon->TakeKeyTipsFrom(&window);  // Alt and F10 anywhere in the window show the KeyTips

  window.resize(640, 360);
  window.show();
  return app.exec();
}
