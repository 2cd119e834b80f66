// Every file the tools write is written whole or not at all: whatever the target (an old file
// the write cannot replace, a device, a directory, a path under a missing directory), a failed
// write raises naming the path and the system's reason, and never removes or truncates what
// was there.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "host/form1.h"
#include "host/form_design.h"
#include "host/ribbon_dump.h"
#include "tests/host/support/temp_dir.h"
#include "tests/support/platform/test_calls.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/property_bag.h"
#include "ui/platform/process.h"
#include "ui/platform/whole_file.h"
#include "ui/render/png_writer.h"

namespace zel::host {
namespace {

namespace fs = std::filesystem;

// Each writes something well past kSizeLimit to the path.
using Writer = std::function<void(const std::string& path)>;
constexpr uint64_t kSizeLimit = 4096;

// Random pixels hardly compress: 96 by 96 pixels with 24 random bits each come to about 27,000
// bytes, far above the limit. The fixed seed gives the same picture on each run, and the mask sets
// the top byte of every pixel to FF.
void WriteNoisyPng(const std::string& path) {
  ui::Framebuffer frame(96, 96);
  std::mt19937 random(7);
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) frame.Row(y)[x] = random() | 0xFF000000u;
  }
  ui::WritePng(frame, path);
}

// Loaded before any size limit applies: its skin pictures go through temporary files too.
const Form1& DemoForm() {
  // Loaded on the first call and never deleted, so the one form serves all cases until the process
  // ends.
  static Form1* form = [] {
    auto* loaded = new Form1(BuiltInFormDesign());
    loaded->Form_Load();
    return loaded;
  }();
  return *form;
}

void WriteDemoDump(const std::string& path) {
  WriteRibbonDump(DemoForm().ZelRibbon1, path, "form1");
}

void WriteBigPropertySet(const std::string& path) {
  ui::PropertyBag bag;
  // 3 times 4096 is 12288 characters, so the value alone exceeds the limit.
  bag.Write("Text", std::string(3 * kSizeLimit, 'x'), "");
  bag.SaveFile(path);
}

// The order matters: PrintTo and CaseName index their text arrays with these values, so a new
// target needs an entry at the same place in both.
enum class Target { kOldFileUnderSizeLimit, kFullDevice, kDirectory, kMissingDirectory };

struct OutputCase {
  const char* writer_name;
  Writer write;
  Target target;
  const char* reason;  // the system's text the error must carry
};

void PrintTo(const OutputCase& c, std::ostream* os) {
  static const char* const kTargets[] = {"an old file under a size limit", "/dev/full",
                                         "a directory", "a path under a missing directory"};
  *os << c.writer_name << " into " << kTargets[static_cast<int>(c.target)];
}

// Runs the write in a child, under a file size limit, and hands back what it raised.
std::string DescriptionFromChild(const Writer& write, const std::string& path, bool limited) {
  return test_platform::ResultFromChild([&] {
    std::optional<test_platform::ScopedFileSizeLimit> limit;
    if (limited) limit.emplace(kSizeLimit);
    try {
      write(path);
    } catch (const Error& e) {
      return std::to_string(e.Number()) + " " + e.Description();
    }
    return std::string("no error");
  });
}

class OutputFileTest : public ::testing::TestWithParam<OutputCase> {
 protected:
  // The names in the temporary directory. Compared before and after a write, they show a leftover
  // temporary file as well as a lost target.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  test_support::TempDir dir_;
};

TEST_P(OutputFileTest, FailsNamingPathAndReasonAndKeepsWhatWasThere) {
  const OutputCase& c = GetParam();
  const std::string old_bytes = "the old file, which must survive";
  std::string path = "/dev/full";
  if (c.target == Target::kOldFileUnderSizeLimit) path = dir_.Write("out", old_bytes);
  if (c.target == Target::kDirectory) fs::create_directory(path = dir_.Path() + "/out");
  if (c.target == Target::kMissingDirectory) path = dir_.Path() + "/missing/out";
  const std::vector<std::string> before = Entries();
  DemoForm();

  const std::string error =
      DescriptionFromChild(c.write, path, c.target == Target::kOldFileUnderSizeLimit);

  EXPECT_EQ(error.rfind(std::to_string(ui::kErrFileIo) + " " + path + ": ", 0), 0u) << error;
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  EXPECT_EQ(Entries(), before);
  if (c.target == Target::kOldFileUnderSizeLimit) {
    EXPECT_EQ(test_support::ReadBytes(path), old_bytes);
  }
  if (c.target == Target::kFullDevice) {
    EXPECT_TRUE(fs::is_character_file(path));
  }
  if (c.target == Target::kDirectory) {
    EXPECT_TRUE(fs::is_directory(path));
  }
}

std::vector<OutputCase> AllOutputCases() {
  const std::pair<const char*, Writer> writers[] = {
      {"PNG", WriteNoisyPng}, {"Dump", WriteDemoDump}, {"PropertySet", WriteBigPropertySet}};
  // A size limit and /dev/full need POSIX; Windows names its reasons in its own words.
  static const std::string access_denied =
      test_platform::ReasonText(test_platform::Reason::kAccessDenied);
  static const std::string no_such_folder =
      test_platform::ReasonText(test_platform::Reason::kNoSuchFolder);
  const std::vector<std::pair<Target, const char*>> targets =
      test_platform::HasPosixProcesses()
          ? std::vector<std::pair<Target, const char*>>{{Target::kOldFileUnderSizeLimit,
                                                         "File too large"},
                                                        {Target::kFullDevice,
                                                         "No space left on device"},
                                                        {Target::kDirectory, "Is a directory"},
                                                        {Target::kMissingDirectory,
                                                         "No such file or directory"}}
          : std::vector<std::pair<Target, const char*>>{
                {Target::kDirectory, access_denied.c_str()},
                {Target::kMissingDirectory, no_such_folder.c_str()}};
  std::vector<OutputCase> cases;
  for (const auto& [name, write] : writers) {
    for (const auto& [target, reason] : targets) cases.push_back({name, write, target, reason});
  }
  return cases;
}

// Gives names such as PNG_FullDevice. The texts of PrintTo cannot serve here, as a test name may
// not hold spaces or slashes.
std::string CaseName(const ::testing::TestParamInfo<OutputCase>& info) {
  static const char* const kTargets[] = {"OldFileUnderSizeLimit", "FullDevice", "Directory",
                                         "MissingDirectory"};
  return std::string(info.param.writer_name) + "_" + kTargets[static_cast<int>(info.param.target)];
}

INSTANTIATE_TEST_SUITE_P(WritersAndTargets, OutputFileTest, ::testing::ValuesIn(AllOutputCases()),
                         CaseName);

// A successful write over an old file keeps its mode and leaves nothing beside it.
TEST(OutputFileModeTest, ReplacesTheOldFileKeepingItsMode) {
  test_support::TempDir dir;
  const std::string path = dir.Write("out.png", "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteNoisyPng(path);
  EXPECT_EQ(test_support::ReadBytes(path).substr(1, 3), "PNG");
  // Windows has no POSIX mode to keep (its attributes are kept by ReplaceFileW).
  if (test_platform::HasPosixProcesses()) {
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// ---- a writer killed half way ---------------------------------------------------------------

struct KillCase {
  const char* name;
  platform::PendingFile pending;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KilledWriterTest : public ::testing::TestWithParam<KillCase> {};

// A kill at any moment leaves the old file or the new one, whole; and once the next write in
// the folder is done nothing but the file is there, whatever the kills left.
TEST_P(KilledWriterTest, LeavesNothingBehind) {
  if (!test_platform::HasPosixProcesses()) {
    GTEST_SKIP() << "no fork and no signals to kill a writer with";
  }
  test_support::TempDir dir;
  const std::string big(4 << 20, 'b');
  const std::string path = dir.Write("out.bin", "old");
  const KillCase& c = GetParam();
  std::mt19937 random(11);
  for (int kill = 0; kill < 40; ++kill) {
    const auto write_for_ever = [&] {
      for (;;) platform::WriteFileWhole(path, big, c.pending);
    };
    ASSERT_TRUE(test_platform::KilledBySignal(write_for_ever, 500 + random() % 20000,
                                              test_platform::Signal::kKill));
    const std::string now = test_support::ReadBytes(path);
    ASSERT_TRUE(now == "old" || now == big) << now.size() << " bytes after kill " << kill;
  }
  ASSERT_FALSE(platform::WriteFileWhole(path, "new", c.pending));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"out.bin"});
  EXPECT_EQ(test_support::ReadBytes(path), "new");
}

INSTANTIATE_TEST_SUITE_P(PendingFiles, KilledWriterTest,
                         ::testing::Values(KillCase{"NamelessWhereAllowed",
                                                    platform::PendingFile::kNamelessWhereAllowed},
                                           KillCase{"Named", platform::PendingFile::kNamed}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PendingNameCase {
  const char* name;
  std::string file;  // made beside out.bin before the write
  bool removed;
};

void PrintTo(const PendingNameCase& c, std::ostream* os) { *os << c.name << ": " << c.file; }

class PendingNameTest : public ::testing::TestWithParam<PendingNameCase> {};

// Only a pending file whose writer is gone is removed: never a live writer's, never a file
// whose name merely looks alike.
TEST_P(PendingNameTest, IsRemovedOnlyWhenItsWriterIsGone) {
  test_support::TempDir dir;
  const std::string path = dir.Write("out.bin", "old");
  const std::string other = dir.Write(GetParam().file, "pending");
  ASSERT_FALSE(platform::WriteFileWhole(path, "new"));
  EXPECT_EQ(fs::exists(other), !GetParam().removed);
}

// 2147483646 is past any pid the system hands out, so that writer is gone; this process is
// alive.
const std::string kLivePid = std::to_string(platform::CurrentProcessId());

INSTANTIATE_TEST_SUITE_P(
    Names, PendingNameTest,
    ::testing::Values(
        PendingNameCase{"GoneWriter", "out.bin.~zel2147483646-0badf00d.tmp", true},
        PendingNameCase{"GoneWriterOfAnotherFile", "x.png.~zel2147483646-0badf00d.tmp", true},
        PendingNameCase{"LiveWriter", "out.bin.~zel" + kLivePid + "-0badf00d.tmp", false},
        PendingNameCase{"NoPid", "out.bin.~zel-0badf00d.tmp", false},
        PendingNameCase{"NotHex", "out.bin.~zel2147483646-0badf00g.tmp", false},
        PendingNameCase{"OldStyleName", "out.bin.0badf00d.tmp", false},
        PendingNameCase{"OnlyTheMark", ".~zel2147483646-0badf00d.tmp", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::host
