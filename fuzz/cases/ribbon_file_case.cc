// The ribbon-view file: parsed, applied to a new ribbon, refreshed and drawn once.
#include <algorithm>
#include <sstream>
#include <string_view>

#include "fuzz/cases/cases.h"
#include "fuzz/cases/demo_icons.h"
#include "fuzz/cases/private_tmpdir.h"
#include "fuzz/cases/ribbon_watch.h"
#include "host/ribbon_file.h"
#include "ui/backends/headless_window.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"

namespace zel::fuzz {
namespace {

// Frames larger than this add nothing but time; the file's own size is still given to the
// control.
constexpr float kMaxDrawnWidth = 15 * 1024;
constexpr float kMaxDrawnHeight = 15 * 256;

}  // namespace

void RunRibbonFileCase(std::span<const uint8_t> data) {
  UsePrivateTmpDir();
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  host::RibbonFile file;
  try {
    file = host::ParseRibbonFile(text, "fuzz.ribbon.json");
  } catch (const ui::Error&) {
    return;
  }
  ui::Form form;
  form.SetClientSize(std::min(file.width, kMaxDrawnWidth), std::min(file.height, kMaxDrawnHeight));
  ZelRibbon ribbon;
  ribbon.UserControl_InitProperties();
  ControlOf(ribbon).SetSize(file.width, ribbon.Height());
  ribbon.SetImageList(&DemoIcons());
  form.AddControl(&ControlOf(ribbon));
  RibbonWatch watch(ribbon);
  std::ostringstream refused;
  host::ApplyRibbonFile(file, ribbon, refused);
  watch.Refresh();
  watch.Check();
  CheckNoLeftoverFiles();

  ui::HeadlessWindow window(form);
  window.Frame();
  // Over the first button, where one is, long enough for its tooltip.
  window.MoveTo(20, 60);
  window.Wait(1000);
  window.Frame();
  watch.Check();
}

}  // namespace zel::fuzz
