// The saved property set restored into a ribbon, and the demo's form design file, loaded and
// drawn at the size it gives.
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/cases/cases.h"
#include "fuzz/cases/private_tmpdir.h"
#include "fuzz/cases/ribbon_watch.h"
#include "host/form1.h"
#include "host/form_design.h"
#include "ribbon/zel_ribbon.h"
#include "ui/backends/headless_window.h"
#include "ui/data/error.h"
#include "ui/data/property_bag.h"

namespace zel::fuzz {
namespace {

// What a restored control saves must restore to the same control.
void CheckRoundTrip(const ZelRibbon& restored) {
  ui::PropertyBag saved;
  restored.UserControl_WriteProperties(saved);
  ZelRibbon again;
  again.UserControl_ReadProperties(ui::PropertyBag::FromJson(saved.ToJson()));
  if (again.Theme() != restored.Theme() || again.ButtonCenter() != restored.ButtonCenter()) {
    throw InvariantBroken("a saved property set does not restore what was saved");
  }
}

void RestoreProperties(std::string_view text) {
  ui::PropertyBag bag;
  try {
    bag = ui::PropertyBag::FromJson(text);
  } catch (const ui::Error&) {
    return;  // not a property set
  }
  ZelRibbon ribbon;
  ribbon.UserControl_InitProperties();
  try {
    ribbon.UserControl_ReadProperties(bag);
  } catch (const ui::Error&) {
    // A value of the wrong type: refused, and the control keeps what it had.
    if (ribbon.Theme() != 0 || ribbon.ButtonCenter() != ui::Variant(false)) {
      throw InvariantBroken("a refused property set changed the control");
    }
  }
  CheckRoundTrip(ribbon);
  if (ribbon.Theme() < 0 || ribbon.Theme() > 2) {
    // Only a restored set can hold such a theme; the background then fails cleanly.
    try {
      ribbon.LoadBackground();
      throw InvariantBroken("a background of theme " + std::to_string(ribbon.Theme()));
    } catch (const ui::Error&) {
    }
    CheckNoLeftoverFiles();
  }
}

// An accepted design is loaded and drawn at its own size, which the design file bounds.
void DrawForm(host::Form1& form) {
  form.Form_Load();
  CheckNoLeftoverFiles();
  ui::HeadlessWindow window(form);
  const ui::Framebuffer& frame = window.Frame();
  if (frame.Width() < 1 || frame.Width() > 8192 || frame.Height() < 1 || frame.Height() > 8192) {
    throw InvariantBroken("an accepted design gives a frame of " + std::to_string(frame.Width()) +
                          " x " + std::to_string(frame.Height()) + " pixels");
  }
}

void BuildForm(std::string_view text) {
  host::FormDesign design;
  try {
    design = host::ParseFormDesign(text, "fuzz.design.json");
  } catch (const ui::Error&) {
    return;
  }
  std::optional<host::Form1> form;
  try {
    form.emplace(design);
  } catch (const ui::Error&) {
    return;  // the restore refused the saved set, as it may
  }
  DrawForm(*form);
}

}  // namespace

void RunPropertiesCase(std::span<const uint8_t> data) {
  UsePrivateTmpDir();
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  RestoreProperties(text);
  BuildForm(text);
}

}  // namespace zel::fuzz
