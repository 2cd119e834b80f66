// ribbon-view: shows the ribbon a JSON file describes, for anyone designing a ribbon.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "host/event_log.h"
#include "host/form1.h"
#include "host/host_options.h"
#include "host/ribbon_file.h"
#include "host/ribbon_file_checks.h"
#include "host/ribbon_icons.h"

namespace {

// A window holding one new ribbon across its top, with the demo's icons.
struct ViewForm : zel::ui::Form {
  zel::ZelRibbon ribbon;
  zel::ui::ImageList icons;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Shows the ribbon described in a JSON file");
  zel::host::HostOptions options;
  options.program = "ribbon-view";
  std::string file;
  bool strict = false;
  app.add_option("FILE", file, "The ribbon file (JSON)")->required();
  app.add_flag("--strict", strict,
               "Exit with status 1, once everything is shown and written, when there was a "
               "warning or a call the control refused");
  zel::host::AddHostOptions(app, options);
  CLI11_PARSE(app, argc, argv);
  try {
    zel::host::CheckStandardOutput(options);
    zel::host::RefuseOutputOverInput(options, {file});
    zel::host::RibbonFile described = zel::host::LoadRibbonFile(file);
    zel::host::RefuseOutputOverInput(options, zel::host::IconFiles(described, file));
    int warnings = zel::host::PrintFileWarnings(described, std::cerr);
    if (options.dark) described.color_scheme = zel::ColorScheme::kDark;
    ViewForm form;
    form.SetCaption("ribbon-view - " + file);
    form.SetClientSize(described.width, described.height);
    zel::host::UseScale(form.ribbon, options);
    form.ribbon.UserControl_InitProperties();
    ControlOf(form.ribbon).SetSize(described.width, form.ribbon.Height());
    form.AddControl(&ControlOf(form.ribbon));
    zel::host::FillDemoImageList(form.icons);
    // The list first, so that the icons are held to the ribbon's picture budget with it.
    form.ribbon.SetImageList(&form.icons);
    warnings += zel::host::LoadIconFiles(described, file, form.icons, std::cerr, &form.ribbon);
    std::optional<zel::host::EventLog> events;
    if (options.events) events.emplace(form.ribbon, std::cout);
    const int refused = zel::host::ApplyRibbonFile(described, form.ribbon, std::cerr, &form.icons);
    warnings += zel::host::WarnOfDanglingItems(described, form.ribbon, std::cerr);
    // The background pictures are drawn for the light scheme; a dark window shows its colour.
    if (form.ribbon.GetColorScheme() == zel::ColorScheme::kLight) {
      form.SetPicture(form.ribbon.LoadBackground());
    }
    form.SetBackColor(form.ribbon.BackColor());
    form.ribbon.Refresh();
    const int status = zel::host::ShowForm(form, form.ribbon, options, &warnings);
    if (events) events->Finish(options.program);
    if (status != 0 || !strict) return status;
    if (std::optional<std::string> verdict = zel::host::StrictVerdict(warnings, refused)) {
      std::cerr << *verdict << std::endl;
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    zel::host::PrintError(options.program, e);
    return 1;
  }
}
