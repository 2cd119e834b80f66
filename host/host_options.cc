#include "host/host_options.h"

#include <iostream>
#include <memory>
#include <optional>

#include "host/accessible_dump.h"
#include "host/accessible_window.h"
#include "host/font_check.h"
#include "host/ribbon_dump.h"
#include "ribbon/scale_dressing.h"
#include "ui/backends/display_scale.h"
#include "ui/backends/headless_window.h"
#include "ui/backends/sdl_window.h"
#include "ui/data/echo_text.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/file_io.h"
#include "ui/platform/process.h"
#include "ui/platform/system_calls.h"
#include "ui/render/renderer.h"
#include "ui/script/script.h"
#include "ui/script/script_runner.h"
#include "ui/text/text.h"

namespace zel::host {
namespace {

// A headless frame has no display to ask. A real window given no scale reads the display's
// once it is open (ZEL_SCALE aside), and the ribbon is dressed again if it is not 1: asking
// the X server before the window would cost a connection of its own.
double HostScale(const HostOptions& o) {
  if (o.scale_given || !o.headless_png.empty()) return o.scale;
  const double stated = ui::StatedScale();
  return stated > 0 ? stated : 1;
}

// Skins and the background for a window whose display now has `scale`,
// and the ribbon built again with them.
void RedressRibbon(ui::Form& form, ZelRibbon& ribbon, double scale) {
  DressForScale(ribbon, scale);
  ReapplyTheme(ribbon);
  // The background pictures are drawn for the light scheme; a dark window shows its colour.
  if (ribbon.GetColorScheme() == ColorScheme::kLight) form.SetPicture(ribbon.LoadBackground());
  ribbon.Refresh();
}

// Raises kErrFileIo when `output` is one of the run's inputs, before a byte of it is written.
void RefuseOverInput(const HostOptions& o, const std::string& output) {
  for (const std::string& input : o.inputs) {
    if (output.empty() || input.empty() || !ui::SameFile(output, input)) continue;
    throw Error(ui::kErrFileIo, o.program,
                output + ": refused: it is the input " + input + ", which would be lost");
  }
}

// The script's commands, once no picture it takes would land on an input.
std::vector<ui::ScriptCommand> CheckedScript(const HostOptions& o) {
  std::vector<ui::ScriptCommand> commands = ui::LoadScript(o.script);
  for (const ui::ScriptCommand& c : commands) {
    if (c.op == ui::ScriptOp::kShot) RefuseOverInput(o, c.path);
  }
  return commands;
}

}  // namespace

void AddHostOptions(CLI::App& app, HostOptions& o) {
  // The options are spelled alike on every system: on Windows too, an argument that begins
  // with a slash is a path, not an option.
  app.allow_windows_style_options(false);
  app.add_option("--headless", o.headless_png, "Render the first frame to this PNG, no display");
  app.add_option("--script", o.script, "Replay pointer input from this script after the load");
  app.add_flag("--events", o.events, "Print every event the ribbon raises, one line each");
  app.add_option("--dump", o.dump, "Write the control's state and elements to this JSON file");
  app.add_option("--a11y", o.a11y, "Write the control's accessibility tree to this JSON file");
  app.add_flag("--exit-after-first-frame", o.exit_after_first_frame,
               "Close the window as soon as its first frame is presented");
  app.add_option_function<double>(
         "--scale",
         [&o](double scale) {
           o.scale = scale;
           o.scale_given = true;
         },
         "Draw at this many pixels per 1x pixel (1 to 4; 1.25, 1.5, 2 ...)")
      ->check(CLI::Range(ui::kMinScale, ui::kMaxScale));
  app.add_flag("--dark", o.dark, "Show the ribbon in the dark colour scheme");
}

void UseScale(ZelRibbon& ribbon, const HostOptions& options) {
  ScaleRibbon(ribbon, HostScale(options));
}

void ScaleRibbon(ZelRibbon& ribbon, double scale) {
  if (scale != 1) DressForScale(ribbon, scale);
}

void CheckStandardOutput(const HostOptions& o) {
  // A closed descriptor 1 would be handed to the next file opened, and the event lines would
  // land in that file instead.
  if (!o.events) return;
  if (const std::optional<platform::SystemError> closed = platform::StandardOutputClosed()) {
    throw Error(ui::kErrFileIo, o.program,
                "cannot write the events to standard output: " + closed->text);
  }
}

void RefuseOutputOverInput(HostOptions& o, const std::vector<std::string>& inputs) {
  // The script is an input from the first call on; later calls add what the loaded input named.
  if (o.inputs.empty()) o.inputs.push_back(o.script);
  o.inputs.insert(o.inputs.end(), inputs.begin(), inputs.end());
  for (const std::string* output : {&o.headless_png, &o.dump, &o.a11y}) {
    RefuseOverInput(o, *output);
  }
}

int ShowForm(ui::Form& form, ZelRibbon& ribbon, const HostOptions& o, int* warnings) {
  const bool warned = WarnOfMissingFonts(ribbon, o.program, std::cerr);
  if (warned && warnings != nullptr) ++*warnings;
  if (!o.headless_png.empty()) {
    ui::HeadlessWindow window(form);
    window.SetScale(o.scale);
    if (!o.script.empty()) ui::RunCommands(window, CheckedScript(o));
    window.WritePng(o.headless_png);
    // While the window is there, so that a tooltip a script's wait brought up is in it.
    if (!o.dump.empty()) WriteRibbonDump(ribbon, o.dump, o.program, &window);
  } else {
    std::unique_ptr<ui::SdlWindow> opened =
        o.scale_given || ui::StatedScale() > 0
            ? std::make_unique<ui::SdlWindow>(form, HostScale(o))
            : std::make_unique<ui::SdlWindow>(
                  form, [&](double scale) { RedressRibbon(form, ribbon, scale); });
    ui::SdlWindow& window = *opened;
    const AccessibleWindow accessible(window, ribbon, o.program, form.Caption());
    window.SetExitAfterFirstFrame(o.exit_after_first_frame);
    if (!o.script.empty()) ui::RunCommands(window, CheckedScript(o));
    if (!o.dump.empty()) WriteRibbonDump(ribbon, o.dump, o.program, &window);
    if (!o.a11y.empty()) WriteAccessibleTree(ribbon, o.a11y, o.program);
    window.Run();
    return 0;
  }
  if (!o.a11y.empty()) WriteAccessibleTree(ribbon, o.a11y, o.program);
  return 0;
}

void PrintError(std::string_view program, const std::exception& error) {
  if (const auto* e = dynamic_cast<const Error*>(&error)) {
    std::cerr << program << ": error " << e->Number() << " (" << e->Source()
              << "): " << ui::EscapeForEcho(e->Description()) << std::endl;
    // A system code from the skin loader comes from its temporary files; the error itself
    // names no directory, so say which one was tried and what chooses it.
    if (e->Source().ends_with(".cLoadResPicture") && (e->Number() & 10000) == 10000 &&
        e->Number() < 16384) {
      std::cerr << program << ": the skin pictures pass through temporary files in "
                << ui::EscapeForEcho(platform::SystemCalls().TempDir().value_or("?"))
                << " (the directory named by TMPDIR, or /tmp when it is unset)" << std::endl;
    }
  } else {
    std::cerr << program << ": " << ui::EscapeForEcho(error.what()) << std::endl;
  }
}

}  // namespace zel::host
