// Opens a real window holding one label and reports on stdout what reaches it: "presented"
// after the first frame, "move X Y" (control pixels) for each pointer move over the label,
// "click" when it is clicked (which closes the window) and "closed" when Run() returns.
#include <cstdio>
#include <string>

#include "ui/backends/sdl_window.h"
#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/user_control.h"
#include "ui/data/error.h"
#include "ui/script/script_runner.h"

namespace {

float Tw(int pixels) { return static_cast<float>(pixels) * zel::ui::kTwipsPerPixel; }

void Say(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zel::ui;
  Form form;
  form.SetCaption("ZelWindowProbe");
  form.SetClientSize(Tw(160), Tw(80));
  form.SetBackColor(Rgb(30, 30, 30));
  UserControl control;
  control.SetSize(Tw(160), Tw(80));
  control.SetBackColor(Rgb(70, 70, 70));
  form.AddControl(&control);
  LabelFamily hit(control.GetSurface(), "Hit", FamilyShape::kSingle);
  LabelElement& label = hit(0);
  label.SetLeft(Tw(20));
  label.SetTop(Tw(20));
  label.SetWidth(Tw(100));
  label.SetHeight(Tw(40));
  label.SetBackColor(Rgb(200, 160, 40));
  label.SetForeColor(Rgb(0, 0, 0));
  label.SetAlignment(Alignment::kCenter);
  label.SetCaption("Click me");
  try {
    SdlWindow window(form);
    bool presented = false;
    window.SetPresentObserver([&] {
      if (!presented) Say("presented");
      presented = true;
    });
    hit.Handlers().mouse_move = [&](int, const MouseArgs& a) {
      std::printf("move %d %d\n", static_cast<int>(a.x / 15), static_cast<int>(a.y / 15));
      std::fflush(stdout);
    };
    hit.Handlers().click = [&](int) {
      Say("click");
      window.Close();
    };
    if (argc > 1) {
      RunScript(window, argv[1]);
      Say("script done");
      return 0;
    }
    window.Run();
    Say("closed");
  } catch (const zel::Error& e) {
    std::fprintf(stderr, "window probe: %s\n", e.Description().c_str());
    return 2;
  }
  return 0;
}
