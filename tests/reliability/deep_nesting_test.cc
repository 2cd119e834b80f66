// Inputs nested 200,000 levels deep (twice what overflowed the stack of an optimised build):
// beyond what the fuzzer's input length reaches, and the way a recursive JSON writer or
// reader runs out of stack. Every JSON reader must refuse them
// with an error, not crash.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fuzz/cases/cases.h"

namespace zel::reliability {
namespace {

constexpr int kDepth = 200000;

std::string Nested(const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  text.reserve(kDepth * (open.size() + close.size()) + inner.size());
  for (int i = 0; i < kDepth; ++i) text += open;
  text += inner;
  for (int i = 0; i < kDepth; ++i) text += close;
  return text;
}

std::string Design(const std::string& properties) {
  return R"({"Form1": {"Caption": "F", "ClientWidth": 9525, "ClientHeight": 3030,
             "ZelRibbon1": {"Left": 0, "Top": 0, "Width": 9525, "Height": 1740,
                            "Properties": )" +
         properties + "}}}";
}

struct DeepInput {
  const char* name;
  std::function<void(std::span<const uint8_t>)> run;
  std::function<std::string()> text;
};

void PrintTo(const DeepInput& c, std::ostream* os) { *os << c.name; }

const std::vector<DeepInput>& Inputs() {
  static const std::vector<DeepInput> inputs = {
      // Once a stack overflow: the design's properties were written out again for the bag.
      {"DesignPropertiesArray", fuzz::RunPropertiesCase,
       [] { return Design(Nested("[", "", "]")); }},
      {"DesignPropertyValue", fuzz::RunPropertiesCase,
       [] { return Design(R"({"Theme": )" + Nested(R"({"a": )", "1", "}") + "}"); }},
      {"PropertySetValue", fuzz::RunPropertiesCase,
       [] { return R"({"ButtonCenter": )" + Nested("[", "true", "]") + "}"; }},
      {"RibbonFileTabs", fuzz::RunRibbonFileCase,
       [] { return R"({"tabs": )" + Nested("[", "", "]") + "}"; }},
  };
  return inputs;
}

class DeepNesting : public ::testing::TestWithParam<DeepInput> {};

TEST_P(DeepNesting, IsRefusedWithoutRunningOutOfStack) {
  const std::string text = GetParam().text();
  EXPECT_NO_THROW(GetParam().run({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
}

INSTANTIATE_TEST_SUITE_P(JsonReaders, DeepNesting, ::testing::ValuesIn(Inputs()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::reliability
