#include "host/host_options.h"

#include <iostream>

#include "host/ribbon_dump.h"
#include "ui/model/error.h"
#include "ui/backends/headless_window.h"
#include "ui/backends/script_runner.h"
#include "ui/backends/sdl_window.h"

namespace zel::host {

void AddHostOptions(CLI::App& app, HostOptions& o) {
  app.add_option("--headless", o.headless_png, "Render the first frame to this PNG, no display");
  app.add_option("--script", o.script, "Replay pointer input from this script after the load");
  app.add_flag("--events", o.events, "Print every event the ribbon raises, one line each");
  app.add_option("--dump", o.dump, "Write the control's state and elements to this JSON file");
  app.add_flag("--exit-after-first-frame", o.exit_after_first_frame,
               "Close the window as soon as its first frame is presented");
}

int ShowForm(ui::Form& form, const ZelRibbon& ribbon, const HostOptions& o) {
  if (!o.headless_png.empty()) {
    ui::HeadlessWindow window(form);
    if (!o.script.empty()) RunScript(window, o.script);
    window.WritePng(o.headless_png);
  } else {
    ui::SdlWindow window(form);
    window.SetExitAfterFirstFrame(o.exit_after_first_frame);
    if (!o.script.empty()) RunScript(window, o.script);
    if (!o.dump.empty()) WriteRibbonDump(ribbon, o.dump);
    window.Run();
    return 0;
  }
  if (!o.dump.empty()) WriteRibbonDump(ribbon, o.dump);
  return 0;
}

void PrintError(std::string_view program, const std::exception& error) {
  if (const auto* e = dynamic_cast<const Error*>(&error)) {
    std::cerr << program << ": error " << e->Number() << " (" << e->Source()
              << "): " << e->Description() << std::endl;
  } else {
    std::cerr << program << ": " << error.what() << std::endl;
  }
}

}  // namespace zel::host
