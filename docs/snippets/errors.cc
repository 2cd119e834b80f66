#include <zelribbon/zelribbon.h>

#include <cstdio>
#include <functional>

// Every refusal is a zel::Error (a std::runtime_error) with a number, a source and a
// description; a refused call changes nothing unless its documentation says otherwise.
bool Attempt(const char* what, const std::function<void()>& call) {
  try {
    call();
    return true;
  } catch (const zel::Error& e) {
    std::printf("%s: error %d from %s: %s\n", what, e.Number(), e.Source().c_str(),
                e.Description().c_str());
    return false;
  }
}

int main() {
  zel::EmbeddedRibbon host(480);
  zel::ZelRibbon& ribbon = host.Ribbon();
  ribbon.AddTab("home", "Home");
  ribbon.AddCat("clip", "home", "Clipboard", false);
  Attempt("no image list", [&] { ribbon.AddButton("paste", "clip", "Paste", 1); });  // 91
  zel::ImageList empty;
  ribbon.SetImageList(&empty);
  Attempt("no such icon", [&] { ribbon.AddButton("cut", "clip", "Cut", 3); });       // 9
  Attempt("not a Boolean", [&] { ribbon.SetButtonCenter(zel::Variant("maybe")); });  // 13
  Attempt("a bad KeyTip", [&] { ribbon.SetTabKeyTip("home", "?!"); });               // 5
  Attempt("time going back", [&] { host.AdvanceTime(-1); });                         // 5
  for (int i = 1; i < 31; ++i) ribbon.AddTab("more", "More");       // 31 tabs in all: full
  Attempt("a full table", [&] { ribbon.AddTab("last", "Last"); });  // 9
  ribbon.Refresh();  // never fails, whatever the tables hold
}
