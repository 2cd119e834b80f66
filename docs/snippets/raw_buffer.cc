#include <zelribbon/zelribbon.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

// A host with pixels of its own: each pass of its loop forwards the input, lets time pass and,
// when the ribbon asked for it, copies what changed to wherever it shows pixels.
int main() {
  zel::ImageList icons;
  icons.Add(std::make_shared<zel::Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF3080F0)));
  zel::EmbeddedRibbon host(480);
  zel::ZelRibbon& ribbon = host.Ribbon();
  ribbon.SetTheme(0);  // "BLACK": no theme is drawn until one is set
  ribbon.SetImageList(&icons);
  ribbon.AddTab("home", "Home");
  ribbon.AddCat("clip", "home", "Clipboard", /*zDlgButton=*/false);
  ribbon.AddButton("paste", "clip", "Paste", 1, /*zMore=*/false, "Paste it");
  ribbon.ButtonClick = [](const std::string& id, const std::string& caption) {
    std::printf("ButtonClick %s %s\n", id.c_str(), caption.c_str());
  };
  ribbon.Refresh();

  bool needs_render = true;                           // the first frame draws everything
  host.SetNeedsRender([&] { needs_render = true; });  // runs inside a call: only take note
  std::vector<uint8_t> pixels;
  auto pass = [&](int64_t elapsed_ms) {
    host.AdvanceTime(elapsed_ms);
    if (!needs_render) return;
    needs_render = false;
    const int stride = host.PixelWidth() * 4;
    pixels.resize(static_cast<size_t>(stride) * host.PixelHeight());
    for (const zel::PixelRect& r : host.Render(pixels.data(), stride, zel::PixelFormat::kRGBA8888))
      std::printf("show %dx%d at %d,%d\n", r.width, r.height, r.x, r.y);
  };

  pass(0);                   // 480x116 at 0,0
  host.PointerMove(30, 60);  // over Paste, in ribbon pixels: its hover look
  pass(16);
  pass(1000);  // the pointer rested: the tooltip, drawn in the ribbon
  if (std::optional<zel::TooltipInfo> tip = host.Tooltip())  // for a host that shows its own
    std::printf("tooltip \"%s\" at %d,%d\n", tip->text.c_str(), tip->x, tip->y);
  host.PointerDown(zel::MouseButton::kLeft);
  host.PointerUp(zel::MouseButton::kLeft);  // ButtonClick paste Paste
  pass(16);
  host.Resize(640);  // the host's window grew: everything again, 640 wide
  pass(16);
}
