// Every seed of the fuzz targets and every input that once crashed one, run through the very
// code the fuzzer runs. Crash inputs live in regressions/<target>/, named after the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/cases/cases.h"

namespace zel::reliability {
namespace {

namespace fs = std::filesystem;

struct FuzzInput {
  std::string target;
  fs::path path;
};

using Case = std::function<void(std::span<const uint8_t>)>;

// Maps a folder name to its fuzz entry point. A name that matches no branch falls through to the
// ribbon case, so a target added to the list in AllInputs needs its own branch here too.
Case CaseOf(const std::string& target) {
  if (target == "picture") return fuzz::RunPictureCase;
  if (target == "png") return fuzz::RunPngCase;
  if (target == "svg") return fuzz::RunSvgCase;
  if (target == "decoder_protocol") return fuzz::RunDecoderProtocolCase;
  if (target == "properties") return fuzz::RunPropertiesCase;
  if (target == "ribbon_file") return fuzz::RunRibbonFileCase;
  if (target == "text") return fuzz::RunTextCase;
  return fuzz::RunRibbonCase;
}

// Scans the folders when the tests are registered, so a file dropped into a listed target's folder
// becomes a test on the next run.
std::vector<FuzzInput> AllInputs() {
  std::vector<FuzzInput> inputs;
  const fs::path source(ZEL_SOURCE_DIR);
  for (const char* target : {"picture", "png", "svg", "decoder_protocol", "properties",
                             "ribbon_file", "ribbon", "text"}) {
    for (const fs::path& dir : {source / "fuzz" / "corpus" / target,
                                source / "tests" / "reliability" / "regressions" / target}) {
      // directory_iterator throws on a missing folder, and a target may have no regressions
      // folder.
      if (!fs::is_directory(dir)) continue;
      for (const auto& entry : fs::directory_iterator(dir))
        inputs.push_back({target, entry.path()});
    }
  }
  // Directory order is unspecified; sorting by path keeps the test order the same from run to run.
  std::sort(inputs.begin(), inputs.end(),
            [](const FuzzInput& a, const FuzzInput& b) { return a.path < b.path; });
  return inputs;
}

// The input's folder, target and file, e.g. corpus_ribbon_demo.
std::string CaseName(const FuzzInput& input) {
  // stem() drops the extension, so a.bin and a.txt in one folder would get the same name, and
  // GoogleTest refuses duplicates.
  std::string name = input.path.parent_path().parent_path().filename().string() + "_" +
                     input.target + "_" + input.path.stem().string();
  // GoogleTest accepts only letters, digits and underscores here: "cut-short" becomes "cut_short".
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

void PrintTo(const FuzzInput& input, std::ostream* os) { *os << CaseName(input); }

std::string Name(const ::testing::TestParamInfo<FuzzInput>& info) { return CaseName(info.param); }

class FuzzReplay : public ::testing::TestWithParam<FuzzInput> {};

TEST_P(FuzzReplay, RunsCleanly) {
  std::ifstream in(GetParam().path, std::ios::binary);
  ASSERT_TRUE(in) << GetParam().path;
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration. An empty file gives an empty vector.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  EXPECT_NO_THROW(CaseOf(GetParam().target)(bytes));
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzReplay, ::testing::ValuesIn(AllInputs()), Name);

}  // namespace
}  // namespace zel::reliability
