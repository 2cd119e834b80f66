// The --a11y JSON the real tools write for the demo and the rich ribbon files, compared with
// the committed trees under tests/host/a11y: roles, names, states, bounds and actions.
// ZEL_UPDATE_GOLDENS=1 (scripts/update-goldens) rewrites them; look at the diff before
// committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "tests/host/support/temp_dir.h"
#include "tests/support/platform/test_calls.h"

namespace zel::host {
namespace {

struct TreeCase {
  const char* name;  // also the committed file's name
  std::string tool;
  std::string input;  // the tool's input argument, from the source tree; empty for the demo
};

void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class AccessibleTreeGolden : public testing::TestWithParam<TreeCase> {};

TEST_P(AccessibleTreeGolden, ToolWritesTheCommittedTree) {
  if (!test_platform::HasPosixProcesses()) GTEST_SKIP() << "the command is a POSIX shell line";
  const TreeCase& c = GetParam();
  test_support::TempDir dir;
  const std::string out = dir.Path() + "/tree.json";
  std::string command = "'" + c.tool + "'";
  if (!c.input.empty()) command += " '" + std::string(ZEL_SOURCE_DIR) + "/" + c.input + "'";
  command += " --headless '" + dir.Path() + "/shot.png' --a11y '" + out + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string written = test_support::ReadBytes(out);
  const std::string golden = std::string(ZEL_SOURCE_DIR) + "/tests/host/a11y/" + c.name + ".json";
  if (std::getenv("ZEL_UPDATE_GOLDENS") != nullptr) {
    std::ofstream(golden, std::ios::binary) << written;
  }
  EXPECT_EQ(nlohmann::ordered_json::parse(written),
            nlohmann::ordered_json::parse(test_support::ReadBytes(golden)));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, AccessibleTreeGolden,
    testing::ValuesIn(std::vector<TreeCase>{
        {"form1", ZEL_FORM1, ""},
        {"rich_black", ZEL_RIBBON_VIEW, "tests/golden/fixtures/rich_black.json"},
        {"rich_blue", ZEL_RIBBON_VIEW, "tests/golden/fixtures/rich_blue.json"},
        {"rich_silver", ZEL_RIBBON_VIEW, "tests/golden/fixtures/rich_silver.json"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::host
