// A tab of six groups of five buttons made 360 pixels wide, so that groups collapse to fit:
// each Refresh builds the panel, collapses the groups that do not fit and repaints.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "bench/ribbon_scenes.h"
#include "host/form1.h"
#include "host/ribbon_file.h"
#include "ribbon/ribbon_control.h"

namespace zel::bench {
namespace {

std::string SixGroups() {
  std::string cats, buttons;
  for (int g = 0; g < 6; ++g) {
    const std::string cat = "group" + std::to_string(g);
    cats += std::string(g ? "," : "") + R"({"id": ")" + cat +
            R"(", "tab": "home", "caption": "Group )" + std::to_string(g + 1) +
            R"(", "dialogLauncher": true})";
    for (int b = 0; b < 5; ++b) {
      const std::string id = cat + "_" + std::to_string(b);
      buttons += std::string(g || b ? "," : "") + R"({"id": ")" + id + R"(", "category": ")" + cat +
                 R"(", "caption": "Button )" + std::to_string(b + 1) + R"(", "icon": )" +
                 std::to_string(1 + (g * 5 + b) % 7) + "}";
    }
  }
  return R"({"pixelWidth": 360, "collapseToFit": true, "tabs": [{"id": "home", "caption": "Home"}],
    "categories": [)" +
         cats + R"(], "buttons": [)" + buttons + "]}";
}

struct SixGroupForm : ui::Form {
  SixGroupForm() {
    const host::RibbonFile file = host::ParseRibbonFile(SixGroups(), "six-groups.json");
    SetClientSize(file.width, file.height);
    ribbon.UserControl_InitProperties();
    ControlOf(ribbon).SetSize(file.width, ribbon.Height());
    AddControl(&ControlOf(ribbon));
    host::FillDemoImageList(icons);
    ribbon.SetImageList(&icons);
    std::ostringstream refused;
    host::ApplyRibbonFile(file, ribbon, refused, &icons);
    ribbon.Refresh();
  }
  ui::ImageList icons;
  ZelRibbon ribbon;
};

// With the argument 0 the same tab clips instead, for what collapsing adds.
void BM_CollapseRelayout(benchmark::State& state) {
  SixGroupForm form;
  form.ribbon.SetCollapseGroupsToFit(state.range(0) != 0);
  BenchWindow window(form);
  for (auto _ : state) {
    form.ribbon.Refresh();
    benchmark::DoNotOptimize(window.Frame().Row(0));
  }
}
BENCHMARK(BM_CollapseRelayout)->ArgName("collapse")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel::bench
