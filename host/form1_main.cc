// form1: the demo window. With no flag it opens a real window and runs until it is closed.
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/event_log.h"
#include "host/form1.h"
#include "host/form_design.h"
#include "host/host_options.h"

int main(int argc, char** argv) {
  CLI::App app("ZelRibbon demo window");
  zel::host::HostOptions options;
  std::string design_file;
  zel::host::AddHostOptions(app, options);
  app.add_option("--design", design_file, "Read the form's design from this JSON file");
  // On bad arguments or --help this macro returns from main, so no form is created.
  CLI11_PARSE(app, argc, argv);
  try {
    const zel::host::FormDesign design = design_file.empty()
                                             ? zel::host::BuiltInFormDesign()
                                             : zel::host::LoadFormDesign(design_file);
    zel::host::Form1 form(design);
    // Has to come before Form_Load, which sets the theme: the skins and text measures depend on
    // the scale.
    zel::host::UseScale(form.ZelRibbon1, options);
    // Connected before the load, so that events raised while the ribbon is being filled are
    // printed too.
    if (options.events) zel::host::LogEvents(form.ZelRibbon1, std::cout);
    form.Form_Load();
    return zel::host::ShowForm(form, form.ZelRibbon1, options);
  } catch (const std::exception& e) {
    zel::host::PrintError("form1", e);
    return 1;
  }
}
