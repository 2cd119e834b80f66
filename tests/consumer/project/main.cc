// A program that embeds the ribbon the way a user would: no window, just the control.
#include <cstdio>
#include <memory>
#include <vector>

#include "ribbon/zel_ribbon.h"

int main() {
  zel::ui::ImageList icons;
  icons.Add(std::make_shared<zel::ui::Picture>(32, 32, std::vector<uint32_t>(32 * 32, ~0u)));
  zel::ZelRibbon ribbon;
  ribbon.UserControl_InitProperties();
  ribbon.SetTheme(1);
  ribbon.SetImageList(&icons);
  ribbon.AddTab("home", "Home");
  ribbon.AddCat("c", "home", "Clipboard", true);
  ribbon.AddButton("a", "c", "Paste", 1);
  ribbon.AddButton("b", "c", "Cut", 1);
  ribbon.Refresh();
  std::printf("tabs %d, buttons placed %d\n", ribbon.Tables().TabCount,
              ribbon.Elements().ButMouse.UBound());
  return 0;
}
