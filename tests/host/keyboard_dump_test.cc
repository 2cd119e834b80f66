// The dump's keyboard object in each mode, exactly as hosts and scripts read it; a KeyTip's
// "rect" is its badge, in twips.
#include "host/keyboard_dump.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/form1.h"
#include "ui/backends/headless_window.h"

namespace zel::host {
namespace {

// Types a key sequence into the demo form and compares the whole keyboard dump, as compact JSON
// text, with the expected string. Every case starts from a newly loaded form in its own window, so
// the listed keys are all it has received. As text is compared and not parsed values, the order of
// the fields and number forms such as 585.0 count too.
struct DumpCase {
  const char* name;
  std::vector<ui::Key> keys;
  const char* json;
};
void PrintTo(const DumpCase& c, std::ostream* os) { *os << c.name; }

class KeyboardDumpTest : public testing::TestWithParam<DumpCase> {};

TEST_P(KeyboardDumpTest, Reads) {
  Form1 form(BuiltInFormDesign());
  form.Form_Load();
  ui::HeadlessWindow window(form);
  for (ui::Key k : GetParam().keys) window.TypeKey(k);
  EXPECT_EQ(DumpKeyboard(form.ZelRibbon1).dump(), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KeyboardDumpTest,
    testing::ValuesIn(std::vector<DumpCase>{
        {"None", {}, R"({"mode":"none","focus":null,"keytips":[]})"},
        {"TabKeyTips",
         {ui::Key::kAlt},
         R"({"mode":"keytips","focus":{"kind":"tab","id":"1","index":0},)"
         R"("keytips":[{"kind":"tab","id":"1","index":0,"keys":"E",)"
         R"("rect":[585.0,270.0,240.0,240.0]}]})"},
        {"PanelKeyTips",
         {ui::Key::kAlt, ui::Key::kE},
         R"({"mode":"keytips","focus":{"kind":"tab","id":"1","index":0},"keytips":[)"
         R"({"kind":"button","id":"0","index":1,"keys":"I","rect":[4440.0,1170.0,240.0,240.0]},)"
         R"({"kind":"button","id":"1","index":2,"keys":"S",)"
         R"("rect":[5130.0,1170.0,240.0,240.0]}]})"},
        {"FocusedButton",
         {ui::Key::kF10, ui::Key::kDown, ui::Key::kRight},
         R"({"mode":"focus","focus":{"kind":"button","id":"1","index":2},"keytips":[]})"},
    }),
    [](const testing::TestParamInfo<DumpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::host
