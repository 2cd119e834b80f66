// ribbon-view: shows the ribbon a JSON file describes, for anyone designing a ribbon.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "host/event_log.h"
#include "host/form1.h"
#include "host/host_options.h"
#include "host/ribbon_file.h"

namespace {

// A window holding one new ribbon across its top, with the demo's icons.
struct ViewForm : zel::ui::Form {
  zel::ZelRibbon ribbon;
  zel::ui::ImageList icons;
};

}  // namespace

// Bad arguments and --help leave through CLI11_PARSE with its own exit code, before the try block;
// an exception after that is printed and gives 1.
int main(int argc, char** argv) {
  CLI::App app("Shows the ribbon described in a JSON file");
  zel::host::HostOptions options;
  options.program = "ribbon-view";
  std::string file;
  app.add_option("FILE", file, "The ribbon file (JSON)")->required();
  zel::host::AddHostOptions(app, options);
  CLI11_PARSE(app, argc, argv);
  try {
    zel::host::CheckStandardOutput(options);
    // Checked before the ribbon file is even read, so a clash with an output stops the run first.
    zel::host::RefuseOutputOverInput(options, {file});
    const zel::host::RibbonFile described = zel::host::LoadRibbonFile(file);
    ViewForm form;
    form.SetCaption("ribbon-view - " + file);
    form.SetClientSize(described.width, described.height);
    zel::host::UseScale(form.ribbon, options);
    form.ribbon.UserControl_InitProperties();
    form.ribbon.SetSize(described.width, form.ribbon.Height());
    form.AddControl(&form.ribbon);
    zel::host::FillDemoImageList(form.icons);
    std::optional<zel::host::EventLog> events;
    // Attached before the file's calls are made. Being declared after `form`, the log is also
    // destroyed before the ribbon it refers to.
    if (options.events) events.emplace(form.ribbon, std::cout);
    form.ribbon.SetImageList(&form.icons);
    // The image list is already filled and attached here, because the control refuses an icon
    // number its list does not hold.
    zel::host::ApplyRibbonFile(described, form.ribbon, std::cerr);
    // Picture and back colour are taken from the ribbon after the file's calls, so they reflect
    // what those calls set.
    form.SetPicture(form.ribbon.LoadBackground());
    form.SetBackColor(form.ribbon.BackColor());
    form.ribbon.Refresh();
    const int status = zel::host::ShowForm(form, form.ribbon, options);
    if (events) events->Finish(options.program);
    return status;
  } catch (const std::exception& e) {
    zel::host::PrintError(options.program, e);
    return 1;
  }
}
