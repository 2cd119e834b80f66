// The layout of a ribbon is the same in twips at every scale: ribbon-view's dump of each golden
// fixture at 1.5x and 2x places and sizes every element, and the ribbon, exactly as at 1x, so
// that nothing moves when a window goes to a screen of another density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/host/support/temp_dir.h"
#include "tests/support/platform/test_calls.h"

namespace zel::host {
namespace {

using nlohmann::ordered_json;

std::vector<std::string> GoldenFixtures() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) +
                                                               "/tests/golden/fixtures")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

ordered_json DumpAt(const test_support::TempDir& dir, const std::string& fixture, double scale) {
  const std::string out = dir.Path() + "/dump." + std::to_string(scale) + ".json";
  const std::string command = "'" ZEL_RIBBON_VIEW "' '" + std::string(ZEL_SOURCE_DIR) +
                              "/tests/golden/fixtures/" + fixture + ".json' --scale " +
                              std::to_string(scale) + " --headless '" + dir.Path() +
                              "/shot.png' --dump '" + out + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ordered_json::parse(test_support::ReadBytes(out));
}

// Each element's place and size by family and index, and the ribbon's own size.
ordered_json Geometry(const ordered_json& dump) {
  ordered_json g;
  g["ribbon"] = {dump["state"]["Width"], dump["state"]["Height"]};
  for (const auto& [family, elements] : dump["families"].items()) {
    for (const ordered_json& e : elements) {
      g[family].push_back({e["index"], e["Left"], e["Top"], e["Width"], e["Height"]});
    }
  }
  return g;
}

class ScaleGeometryTest : public testing::TestWithParam<std::string> {};

TEST_P(ScaleGeometryTest, EveryElementIsWhereItIsAtOneX) {
  if (!test_platform::HasPosixProcesses()) GTEST_SKIP() << "the command is a POSIX shell line";
  test_support::TempDir dir;
  const ordered_json at_one = Geometry(DumpAt(dir, GetParam(), 1));
  for (double scale : {1.5, 2.0}) {
    const ordered_json at_scale = Geometry(DumpAt(dir, GetParam(), scale));
    ASSERT_EQ(at_scale.size(), at_one.size()) << scale;
    for (const auto& [family, elements] : at_one.items()) {
      EXPECT_EQ(at_scale[family], elements) << family << " at " << scale;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ScaleGeometryTest, testing::ValuesIn(GoldenFixtures()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zel::host
