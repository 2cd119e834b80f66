// form1: the demo window. With no flag it opens a real window and runs until it is closed.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "host/event_log.h"
#include "host/form1.h"
#include "host/form_design.h"
#include "host/host_options.h"

int main(int argc, char** argv) {
  CLI::App app("ZelRibbon demo window");
  zel::host::HostOptions options;
  options.program = "form1";
  std::string design_file;
  zel::host::AddHostOptions(app, options);
  // Stays empty without the option, which selects the built-in design below.
  app.add_option("--design", design_file, "Read the form's design from this JSON file");
  // Returns from main on --help or a bad argument, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  try {
    zel::host::CheckStandardOutput(options);
    zel::host::RefuseOutputOverInput(options, {design_file});
    const zel::host::FormDesign design = design_file.empty()
                                             ? zel::host::BuiltInFormDesign()
                                             : zel::host::LoadFormDesign(design_file);
    zel::host::Form1 form(design);
    zel::host::UseScale(form.ZelRibbon1, options);
    if (options.dark) form.ZelRibbon1.SetColorScheme(zel::ColorScheme::kDark);
    // Declared after the form, so it is destroyed before the ribbon it was given; emplaced before
    // Form_Load, so it is in place for what loading raises.
    std::optional<zel::host::EventLog> events;
    if (options.events) events.emplace(form.ZelRibbon1, std::cout);
    form.Form_Load();
    const int status = zel::host::ShowForm(form, form.ZelRibbon1, options);
    // Runs after ShowForm has returned; an exception goes to the handler below instead and skips
    // it.
    if (events) events->Finish(options.program);
    return status;
  } catch (const std::exception& e) {
    zel::host::PrintError(options.program, e);
    return 1;
  }
}
