// A program that embeds the ribbon the way a user would, with nothing but the installed
// package: it fills a ribbon, renders it into a buffer of its own, hovers and clicks a button
// through the pointer calls, and resizes it. Prints "consumer ok" or what went wrong.
#include <zelribbon/zelribbon.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
  if (!ok) {
    std::printf("FAILED: %s\n", what.c_str());
    ++failures;
  }
}

// The first node named `name` in the subtree, or null.
const zel::AccessibleNode* Named(const zel::AccessibleNode& node, const std::string& name) {
  if (node.name == name) return &node;
  for (const zel::AccessibleNode& child : node.children)
    if (const zel::AccessibleNode* found = Named(child, name)) return found;
  return nullptr;
}

// Counts the changes it is told of, as a host's own accessibility layer would take them.
struct ChangeCounter : zel::AccessibleListener {
  int changes = 0;
  void AccessibleChanged(const zel::AccessibleNode&,
                         const std::vector<zel::AccessibleChange>& told) override {
    changes += static_cast<int>(told.size());
  }
};

// A host with its own accessibility layer reads the tree and runs its actions.
void CheckAccessibleTree(zel::ZelRibbon& ribbon, const std::vector<std::string>& clicks) {
  const zel::AccessibleNode tree = ribbon.AccessibleTree("ribbon");
  Check(tree.role == zel::AccessibleRole::kToolBar && tree.name == "ribbon",
        "the tree's root is the tool bar");
  const zel::AccessibleNode* cut = Named(tree, "Cut");
  Check(cut && cut->role == zel::AccessibleRole::kPushButton, "a button is a push button");
  if (cut) Check(ribbon.DoAccessibleAction(cut->id, "click"), "its click runs");
  Check(!clicks.empty() && clicks.back() == "cut", "an accessible click raises ButtonClick");

  ChangeCounter counter;
  ribbon.SetAccessibleListener(&counter, "ribbon");
  ribbon.SetButtonEnabled("cut", false);
  ribbon.SetAccessibleListener(nullptr, "ribbon");
  Check(counter.changes > 0, "a listener hears a button disabled");
}

bool Inside(const zel::PixelRect& r, int width, int height) {
  return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= width &&
         r.y + r.height <= height;
}

// A point inside the first button, read back from the ribbon's hit areas (twips).
void ButtonCentre(const zel::ZelRibbon& ribbon, int& x, int& y) {
  const zel::ElementView hit = ribbon.Elements().ButMouse(1);
  x = static_cast<int>((hit.Left() + hit.Width() / 2) / 15);
  y = static_cast<int>((hit.Top() + hit.Height() / 2) / 15);
}

}  // namespace

// An SVG is drawn by the helper installed beside the shared library, which finds it at
// <lib>/../libexec/zelribbon/. (A static program finds it beside itself, so a consumer built
// outside the prefix has none: it is not checked here.)
void CheckSvgDrawn() {
  static constexpr char kSvg[] =
      "<svg xmlns='http://www.w3.org/2000/svg' width='3' height='2'><rect width='3' "
      "height='2' fill='#00f'/></svg>";
  try {
    const zel::PicturePtr p =
        zel::DecodeSvg({reinterpret_cast<const uint8_t*>(kSvg), sizeof kSvg - 1});
    Check(p->Width() == 3 && p->At(0, 0) == 0xFFFF0000u, "an SVG is drawn by the helper");
  } catch (const zel::Error& e) {
    Check(false, "an SVG is drawn by the helper: " + std::string(e.what()));
  }
}

// Where the library has no SVG decoder (Windows), an SVG is refused with its own error.
void CheckSvgRefused() {
  static constexpr char kSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='3'/>";
  try {
    zel::DecodeSvg({reinterpret_cast<const uint8_t*>(kSvg), sizeof kSvg - 1});
    Check(false, "an SVG is refused");
  } catch (const zel::Error& e) {
    Check(e.Number() == 30011, "an SVG is refused with 30011: " + std::string(e.what()));
  }
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--helper-installed") CheckSvgDrawn();
  if (argc > 1 && std::string(argv[1]) == "--svg-refused") CheckSvgRefused();
  zel::ImageList icons;
  icons.Add(std::make_shared<zel::Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF3080C0u)));

  zel::EmbeddedRibbon host(640);
  zel::ZelRibbon& ribbon = host.Ribbon();
  ribbon.SetTheme(1);
  ribbon.SetImageList(&icons);
  ribbon.AddTab("home", "Home");
  ribbon.AddTab("view", "View");
  ribbon.AddCat("clip", "home", "Clipboard", true);
  ribbon.AddButton("paste", "clip", "Paste", 1, false, "Paste it");
  ribbon.AddButton("cut", "clip", "Cut", 1);
  std::vector<std::string> clicks;
  ribbon.ButtonClick = [&](const std::string& id, const std::string&) { clicks.push_back(id); };
  ribbon.Refresh();
  Check(host.Width() == 640 && host.Height() == 116, "size 640 x 116");

  const int stride = host.Width() * 4 + 16;  // a stride wider than the row is allowed
  std::vector<uint8_t> pixels(static_cast<size_t>(stride) * host.Height(), 0);
  std::vector<zel::PixelRect> changed =
      host.Render(pixels.data(), stride, zel::PixelFormat::kRGBA8888);
  Check(changed.size() == 1 && changed[0] == zel::PixelRect{0, 0, 640, 116},
        "the first render writes everything");
  Check(pixels[3] == 255 && pixels[stride * 100 + 600 * 4 + 3] == 255, "alpha is 255");
  Check(host.Render(pixels.data(), stride, zel::PixelFormat::kRGBA8888).empty(),
        "nothing changed, nothing written");

  int x = 0, y = 0;
  ButtonCentre(ribbon, x, y);
  host.PointerMove(x, y);
  changed = host.Render(pixels.data(), stride, zel::PixelFormat::kRGBA8888);
  Check(!changed.empty(), "a hover repaints something");
  for (const zel::PixelRect& r : changed) {
    Check(Inside(r, 640, 116) && r.width * r.height < 640 * 116, "a hover repaints a part");
  }
  host.PointerDown(zel::MouseButton::kLeft);
  host.PointerUp(zel::MouseButton::kLeft);
  Check(clicks == std::vector<std::string>{"paste"}, "a click raises ButtonClick");

  try {
    host.Render(pixels.data(), 100, zel::PixelFormat::kRGBA8888);
    Check(false, "a short stride raises");
  } catch (const zel::Error& e) {
    Check(e.Number() == zel::kErrInvalidArgument, "a short stride raises error 5");
  }

  CheckAccessibleTree(ribbon, clicks);

  host.Resize(800);
  pixels.assign(static_cast<size_t>(800 * 4) * host.Height(), 0);
  changed = host.Render(pixels.data(), 800 * 4, zel::PixelFormat::kBGRA8888);
  Check(host.Width() == 800 && changed.size() == 1 && changed[0] == zel::PixelRect{0, 0, 800, 116},
        "a resize writes everything at the new width");

  if (failures == 0)
    std::printf("consumer ok: tabs %d, buttons %d\n", ribbon.Tables().TabCount,
                ribbon.Tables().ButCount);
  return failures == 0 ? 0 : 1;
}
