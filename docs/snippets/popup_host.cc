#include <zelribbon/zelribbon.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

// A host that shows the ribbon's popups in surfaces of its own (here plain buffers; a real
// one opens a borderless popup window at `rect`, mapped to the screen).
class Popups : public zel::PopupHost {
 public:
  void OpenPopup(zel::PopupId id, const zel::PixelRect& /*anchor*/,
                 const zel::PixelRect& rect) override {  // inside a call: only take note
    std::printf("open %dx%d at %d,%d\n", rect.width, rect.height, rect.x, rect.y);
    shown[id] = {rect, std::vector<uint8_t>(static_cast<size_t>(rect.width) * 4 * rect.height)};
  }
  void ClosePopup(zel::PopupId id) override {
    std::printf("close\n");
    shown.erase(id);
  }
  struct Surface {
    zel::PixelRect rect;
    std::vector<uint8_t> pixels;
  };
  std::map<zel::PopupId, Surface> shown;
};

int main() {
  zel::ImageList icons;
  icons.Add(std::make_shared<zel::Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF3080F0)));
  zel::EmbeddedRibbon host(480);
  zel::ZelRibbon& ribbon = host.Ribbon();
  ribbon.SetTheme(0);
  ribbon.SetImageList(&icons);
  ribbon.AddTab("home", "Home");
  ribbon.AddCat("edit", "home", "Editing", /*zDlgButton=*/false);
  ribbon.AddButton("find", "edit", "Find", 1, /*zMore=*/true);
  ribbon.SetButtonMenu("find", {{"next", "Find Next"}, {"all", "Find All"}});
  ribbon.MenuItemClick = [](const std::string& button, const std::string& item,
                            const std::string&) {
    std::printf("MenuItemClick %s %s\n", button.c_str(), item.c_str());
  };
  ribbon.Refresh();
  Popups popups;
  host.SetPopupHost(&popups);  // from now on popups open in the host's surfaces

  // Whenever the ribbon asks for a render, each open popup is rendered too.
  auto render_popups = [&] {
    for (auto& [id, surface] : popups.shown) {
      for (const zel::PixelRect& r : host.RenderPopup(
               id, surface.pixels.data(), surface.rect.width * 4, zel::PixelFormat::kRGBA8888))
        std::printf("show %dx%d of the popup\n", r.width, r.height);
    }
  };
  host.PointerMove(30, 60);  // Find, in ribbon pixels
  host.PointerDown(zel::MouseButton::kLeft);
  host.PointerUp(zel::MouseButton::kLeft);  // open WxH at X,Y: the menu under the button
  render_popups();                          // all of it, the first time
  const zel::PopupId menu = popups.shown.begin()->first;
  host.PopupPointerMove(menu, 20, 8);  // over its first item, in the popup's own pixels
  host.PopupPointerDown(menu, zel::MouseButton::kLeft);
  host.PopupPointerUp(menu, zel::MouseButton::kLeft);  // MenuItemClick find next, close
}
