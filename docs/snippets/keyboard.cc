#include <zelribbon/zelribbon.h>

#include <cstdio>
#include <memory>
#include <vector>

// Keys reach the ribbon only when the host passes them on: Alt (or F10) shows the KeyTips,
// typing one clicks its tab and shows the KeyTips of that tab's buttons.
int main() {
  zel::ImageList icons;
  icons.Add(std::make_shared<zel::Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF3080F0)));
  zel::EmbeddedRibbon host(480);
  zel::ZelRibbon& ribbon = host.Ribbon();
  ribbon.SetTheme(2);  // "SILVER"
  ribbon.SetImageList(&icons);
  ribbon.AddTab("home", "Home");
  ribbon.AddCat("clip", "home", "Clipboard", false);
  ribbon.AddButton("paste", "clip", "Paste", 1);
  ribbon.SetButtonKeyTip("paste", "V");  // instead of the one taken from the caption
  ribbon.TabClick = [](const std::string& id, const std::string&) {
    std::printf("TabClick %s\n", id.c_str());
  };
  ribbon.ButtonClick = [](const std::string& id, const std::string&) {
    std::printf("ButtonClick %s\n", id.c_str());
  };
  ribbon.Refresh();

  host.KeyDown(zel::Key::kAlt);  // Alt pressed and released alone: the tabs' KeyTips
  host.KeyUp(zel::Key::kAlt);
  for (const zel::ShownKeyTip& tip : ribbon.ShownKeyTips())
    std::printf("KeyTip %s on %s\n", tip.keys.c_str(), tip.id.c_str());  // H on home
  host.KeyDown(zel::Key::kH);  // TabClick home, and the buttons' KeyTips
  host.KeyUp(zel::Key::kH);
  host.KeyDown(zel::Key::kV);  // ButtonClick paste
  host.KeyUp(zel::Key::kV);
}
