/*
 * Exercises the temporary-file helper and the picture loader that works through such files, mostly
 * over ScriptedSystemCalls, which can make a chosen step fail and keeps a journal of the calls. A
 * load fetches a resource's bytes, writes them to a temporary file, reads them back through the
 * same descriptor and decodes the picture. The tests check the picture, the order of the steps, or
 * the number, source and text of the Error raised. Those that touch files hold a ScopedTmpDir for
 * as long as they run, so that leftovers can be looked for afterwards. Further tests end a loading
 * process at random moments and run one loader from two threads.
 */
#include "skins/resource_picture.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "skins/catalogue.h"
#include "skins/resources.h"
#include "skins/temp_files.h"
#include "tests/skins/support/scoped_tmpdir.h"
#include "tests/skins/support/scripted_system_calls.h"
#include "tests/skins/support/test_resources.h"
#include "tests/support/platform/test_calls.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/platform/file_handle.h"
#include "ui/platform/system_calls.h"

namespace zel::skins {
namespace {

namespace fs = std::filesystem;
using platform::SystemCalls;
using testing::kCorruptGifId;
using testing::kTestType;
using testing::kTinyGifId;
using testing::ScopedTmpDir;
using testing::ScriptedSystemCalls;
using testing::Step;
using testing::TestResources;

// The test binary's own name stands first in every source.
constexpr std::string_view kTempSource = "zel_skins_tests.cAniCursor";
// An error keeps kTempSource when GetTempFile is called directly, but carries this source when the
// same step fails inside a load.
constexpr std::string_view kLoadSource = "zel_skins_tests.cLoadResPicture";

// --- ApiErrorText

struct ErrorTextCase {
  int32_t code;
  std::string text;
};

// Test names cannot hold a minus sign, so -1 becomes Minus1 while 5 becomes Code5.
std::string CaseName(const ErrorTextCase& c) {
  return (c.code < 0 ? "Minus" : "Code") + std::to_string(c.code < 0 ? -c.code : c.code);
}

void PrintTo(const ErrorTextCase& c, std::ostream* os) { *os << CaseName(c); }

class ApiErrorTextTest : public ::testing::TestWithParam<ErrorTextCase> {};

// A code the system has no text for must give an empty string, not a substitute message.
TEST_P(ApiErrorTextTest, GivesTheLibraryTextOrNothing) {
  EXPECT_EQ(ApiErrorText(GetParam().code), GetParam().text);
}

// The codes are the system's own: errno values, or Windows' error codes (5, access denied).
std::vector<ErrorTextCase> ErrorTextCases() {
  if (test_platform::OnWindows()) {
    return {{5, test_platform::ReasonText(test_platform::Reason::kAccessDenied)},
            {123456, ""},
            {-1, ""}};
  }
  // 123456 and -1 stand in both lists as the codes without a text.
  return {
      {EACCES, "Permission denied"}, {ENOSPC, "No space left on device"}, {123456, ""}, {-1, ""}};
}

INSTANTIATE_TEST_SUITE_P(Codes, ApiErrorTextTest, ::testing::ValuesIn(ErrorTextCases()),
                         [](const auto& info) { return CaseName(info.param); });

// --- GetTempDir and GetTempFile

class TempFilesTest : public ::testing::Test {
 protected:
  // Declared before files_, so the directory is in place before the helper is built and outlives
  // it.
  ScopedTmpDir tmp_;
  TempFiles files_{std::make_shared<SystemCalls>()};
};

TEST_F(TempFilesTest, TempDirIsTmpdirOrTmp) {
  EXPECT_EQ(files_.GetTempDir(), tmp_.Path());
  // Windows falls back as GetTempPathW does, to TEMP and then the user's own folders.
  if (test_platform::OnWindows()) return;
  // The same files_ object must see the change, so the variable has to be read at each call and
  // not kept from construction. An empty value counts the same as an unset one.
  ScopedTmpDir::SetTmpDir("");
  EXPECT_EQ(files_.GetTempDir(), "/tmp");
  test_platform::UnsetEnvironment("TMPDIR");
  EXPECT_EQ(files_.GetTempDir(), "/tmp");
}

TEST_F(TempFilesTest, EmptyDirMeansTmpdirAndPrefixKeepsThreeCharacters) {
  fs::path path = files_.GetTempFile("ABCDEF", "");
  EXPECT_EQ(path.parent_path(), fs::path(tmp_.Path()));
  std::string name = path.filename().string();
  // Nine is the three kept characters of the prefix plus six that make the name unique.
  EXPECT_EQ(name.size(), 9u) << name;
  EXPECT_TRUE(name.starts_with("ABC")) << name;
  ASSERT_TRUE(fs::is_regular_file(path));
  // The file has to exist already, empty, on return: creating it is what reserves the name.
  EXPECT_EQ(fs::file_size(path), 0u);
  if (test_platform::OnWindows()) return;  // no POSIX mode there
  // Readable and writable by the owner alone; the mask drops bits outside the permission set, and
  // any group or other bit would break the equality.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(TempFilesTest, NamesAreFreshEachTimeAndDirectoryLengthIsUnlimited) {
  // Longer than any fixed 260-character path buffer.
  fs::path deep =
      fs::path(tmp_.Path()) / std::string(120, 'd') / std::string(120, 'e') / std::string(120, 'f');
  // Each of the three parts adds 120 characters and a separator, so the path is 363 characters
  // longer than the test's own directory.
  fs::create_directories(deep);
  std::string first = files_.GetTempFile("LRP", deep.string());
  std::string second = files_.GetTempFile("LRP", deep.string());
  EXPECT_NE(first, second);
  EXPECT_EQ(fs::path(first).parent_path(), deep);
  EXPECT_TRUE(fs::exists(first));
  EXPECT_TRUE(fs::exists(second));
}

TEST_F(TempFilesTest, StaleErrnoAfterASuccessfulCreateIsNoFailure) {
  // Here the create succeeds but leaves EEXIST in errno. Success has to be judged by the call's
  // result, because errno means nothing after a call that worked.
  auto calls = std::make_shared<ScriptedSystemCalls>();
  calls->LeaveStaleErrno(EEXIST);
  std::string path = TempFiles(calls).GetTempFile("LRP", "");
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(TempFilesTest, DeleteNeverFails) {
  std::string path = files_.GetTempFile("LRP", "");
  files_.DeleteTempFile(path);
  EXPECT_FALSE(fs::exists(path));
  // The file is already gone at this point. Deletion is cleanup, so a missing file or an empty
  // path must pass silently instead of raising an error of its own.
  EXPECT_NO_THROW(files_.DeleteTempFile(path));
  EXPECT_NO_THROW(files_.DeleteTempFile(""));
  EXPECT_NO_THROW(files_.DeleteTempFile(tmp_.Path()));  // a directory is not unlinked
  EXPECT_TRUE(fs::exists(tmp_.Path()));
}

// `step` is the call made to fail, `code` the system error it reports, and `number` what the
// raised Error must carry.
struct SystemErrorCase {
  Step step;
  int code;
  int32_t number;
};

std::string CaseName(const SystemErrorCase& c) {
  return std::string(c.step == Step::kTempDir ? "TempDir" : "Create") + std::to_string(c.code);
}

void PrintTo(const SystemErrorCase& c, std::ostream* os) { *os << CaseName(c); }

// The errors are scripted, so the Windows-style codes below can be used on any system.
class TempFileErrorTest : public ::testing::TestWithParam<SystemErrorCase> {
 protected:
  ScopedTmpDir tmp_;
};

// The number is the code with 10000 OR-ed in, not added.
TEST_P(TempFileErrorTest, RaisesCodeOrTenThousand) {
  const SystemErrorCase& c = GetParam();
  TempFiles files(std::make_shared<ScriptedSystemCalls>(c.step, c.code));
  try {
    files.GetTempFile("LRP", "");
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), c.number);
    EXPECT_EQ(error.Source(), kTempSource);
    EXPECT_EQ(error.Description(), ApiErrorText(c.code));
  }
  // A failed create must not leave an LRP file behind either.
  EXPECT_TRUE(tmp_.LrpFiles().empty());
}

// 10000 already has the bit worth 16 set, so 5 gives 10005 but 16 gives 10000 again. 80 is 64 + 16
// and gives 10064, and 123 loses its 16 to give 10107. Adding would have given 10016, 10080 and
// 10123.
INSTANTIATE_TEST_SUITE_P(Codes, TempFileErrorTest,
                         ::testing::Values(SystemErrorCase{Step::kMakeTemp, 5, 10005},
                                           SystemErrorCase{Step::kMakeTemp, 16, 10000},
                                           SystemErrorCase{Step::kMakeTemp, 80, 10064},
                                           SystemErrorCase{Step::kMakeTemp, 123, 10107},
                                           SystemErrorCase{Step::kTempDir, 5, 10005},
                                           SystemErrorCase{Step::kTempDir, 16, 10000}),
                         [](const auto& info) { return CaseName(info.param); });

// --- LoadSkinPicture and LoadBackground

class LoaderTest : public ::testing::Test {
 protected:
  ScopedTmpDir tmp_;
  // Shared with the loader, so a test can still set limits on it and read its records after
  // handing it over.
  std::shared_ptr<ScriptedSystemCalls> calls_ = std::make_shared<ScriptedSystemCalls>();
};

// Whether the directory can hold a file with no name; where it cannot, the loader takes the
// named way and the tests that need the nameless one skip.
bool NamelessFilesWork(const std::string& dir) {
  // Asks the real system, not the scripted one, because the answer depends on the file system that
  // holds the directory.
  SystemCalls calls;
  const platform::FileHandle file = calls.OpenNameless(dir);
  if (!file.IsOpen()) return false;
  calls.Close(file);
  return true;
}

// The two ways to a temporary file: with no name at all, or named and its name removed before
// a single byte goes in. Either way the bytes go in and come back through one descriptor.
struct WayCase {
  const char* name;
  bool without_nameless;  // the file system has no nameless files
  // The exact calls expected, in order; one extra, missing or swapped step fails the test.
  std::vector<std::string> journal;
  // How many files with a name the load creates.
  size_t named;
};

void PrintTo(const WayCase& c, std::ostream* os) { *os << c.name; }

class TempFileWayTest : public ::testing::TestWithParam<WayCase> {
 protected:
  ScopedTmpDir tmp_;
};

TEST_P(TempFileWayTest, WritesAndReadsBackThroughTheOneDescriptor) {
  const WayCase& c = GetParam();
  if (c.without_nameless && test_platform::OnWindows()) GTEST_SKIP() << "no named way there";
  if (!c.without_nameless && !NamelessFilesWork(tmp_.Path())) {
    GTEST_SKIP() << tmp_.Path() << " cannot hold a file with no name";
  }
  auto calls = std::make_shared<ScriptedSystemCalls>();
  // Makes the nameless open fail. The loader still tries it first, so the journal of the named way
  // also begins with "nameless" before it goes on to "mktemp".
  if (c.without_nameless) calls->WithoutNamelessFiles();
  ResourcePictureLoader loader(calls, TestResources());
  ui::PicturePtr picture = loader.LoadSkinPicture(kTinyGifId, kTestType);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 1);
  EXPECT_EQ(picture->Height(), 1);
  EXPECT_EQ(calls->Journal(), c.journal);
  ASSERT_EQ(calls->Created().size(), c.named);
  for (const std::string& path : calls->Created()) {
    EXPECT_TRUE(path.starts_with(tmp_.Path() + "/LRP")) << path;
  }
  // Each named file is unlinked once, in the order of creation; for the nameless way both lists
  // are empty.
  EXPECT_EQ(calls->Unlinked(), calls->Created());
  EXPECT_EQ(calls->Locks(), 1);
  EXPECT_EQ(calls->BytesWritten(), 35u);
  EXPECT_TRUE(tmp_.LrpFiles().empty());
}

// Windows has one way only, the first: its file is deleted on close and never has a name to
// remove, so its journal reads as the nameless one.
INSTANTIATE_TEST_SUITE_P(
    Ways, TempFileWayTest,
    ::testing::Values(WayCase{"Nameless", false, {"nameless", "lock", "write", "read", "close"}, 0},
                      WayCase{"NamedThenUnlinked",
                              true,
                              {"nameless", "mktemp", "unlink", "lock", "write", "read", "close"},
                              1}),
    [](const auto& info) { return std::string(info.param.name); });

// Another user who puts a file of their own under the loader's file name (by rename, in a
// world-writable directory) never gets it read: the loader holds its own file by descriptor.
struct SwapCase {
  const char* name;
  // Gets the path of the loader's new file and that of the other picture, and puts something else
  // under the first.
  std::function<void(const std::string& path, const std::string& intruder)> swap;
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class SwappedFileTest : public ::testing::TestWithParam<SwapCase> {
 protected:
  ScopedTmpDir tmp_;
};

TEST_P(SwappedFileTest, IsNeverRead) {
  // Windows' file is opened with no sharing and no name to swap under: nobody else can reach it.
  if (test_platform::OnWindows()) GTEST_SKIP() << "no named temporary file there";
  // A 49 x 66 picture of the intruder's, where the loader writes a 1 x 1 one.
  const std::string intruder = tmp_.Path() + "/intruder.gif";
  std::span<const uint8_t> theirs = FindSkinResource("SILVER", 139);
  std::ofstream(intruder, std::ios::binary)
      .write(reinterpret_cast<const char*>(theirs.data()),
             static_cast<std::streamsize>(theirs.size()));
  auto calls = std::make_shared<ScriptedSystemCalls>();
  calls->WithoutNamelessFiles();
  // Runs the swap inside the load, when the named file has just been created. The captured
  // references are good for that long because the load ends within this test body.
  calls->OnNamedFileCreated([&](const std::string& path) { GetParam().swap(path, intruder); });
  ResourcePictureLoader loader(calls, TestResources());
  ui::PicturePtr picture = loader.LoadSkinPicture(kTinyGifId, kTestType);
  ASSERT_NE(picture, nullptr);
  // The size tells whose bytes were decoded: 1 x 1 for the loader's own, 49 x 66 for the other
  // file.
  EXPECT_EQ(picture->Width(), 1);
  EXPECT_EQ(picture->Height(), 1);
  // Shows that the named way was really taken; without a named file the swap would not have run
  // and the test would prove nothing.
  EXPECT_EQ(calls->Created().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Intruders, SwappedFileTest,
    ::testing::Values(SwapCase{"SymlinkToTheirPicture",
                               [](const std::string& path, const std::string& intruder) {
                                 // The link is made under a second name and moved over, since
                                 // create_symlink fails on a path that exists. The rename replaces
                                 // the directory entry and leaves the file the loader has open
                                 // untouched.
                                 const std::string link = path + ".link";
                                 fs::create_symlink(intruder, link);
                                 fs::rename(link, path);
                               }},
                      SwapCase{"TheirPictureRenamedOver",
                               [](const std::string& path, const std::string& intruder) {
                                 // copy_file would refuse the existing path, and writing into that
                                 // file would change the loader's own one. A rename puts a
                                 // different file under the name instead.
                                 fs::copy_file(intruder, path + ".copy");
                                 fs::rename(path + ".copy", path);
                               }},
                      // Opened by name, a FIFO would hang the load for ever.
                      SwapCase{"Fifo",
                               [](const std::string& path, const std::string&) {
                                 // A failed assertion here leaves just this lambda: the rename is
                                 // skipped, the failure is recorded and the load goes on.
                                 ASSERT_TRUE(test_platform::MakeFifo(path + ".fifo"));
                                 fs::rename(path + ".fifo", path);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A load killed at any moment leaves nothing in the temporary directory, whatever the
// signal: the nameless file goes with the process.
struct KillCase {
  const char* name;
  test_platform::Signal signal;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KilledLoadTest : public ::testing::TestWithParam<KillCase> {
 protected:
  ScopedTmpDir tmp_;
};

TEST_P(KilledLoadTest, LeavesTheTemporaryDirectoryEmpty) {
  if (!test_platform::HasPosixProcesses()) {
    GTEST_SKIP() << "no fork and no signals: the file is FILE_FLAG_DELETE_ON_CLOSE there";
  }
  // The named way has a moment between creating the file and unlinking it. A kill there would
  // leave the name behind, so the promise holds for nameless files alone.
  if (!NamelessFilesWork(tmp_.Path())) {
    GTEST_SKIP() << tmp_.Path() << " cannot hold a file with no name";
  }
  constexpr int kRuns = 60;
  // A fixed seed for each signal, so a failing series of delays can be repeated.
  std::mt19937 random(static_cast<unsigned>(GetParam().signal));
  // Up to 8 ms, spread over the runs so that the kills fall at different stages of a load.
  std::uniform_int_distribution<int> delay_us(0, 8000);
  for (int run = 0; run < kRuns; ++run) {
    // Builds its loader inside the function that gets killed, so no loader state is carried from
    // one run to the next.
    const auto load_for_ever = [] {
      ResourcePictureLoader loader;
      for (;;) {
        for (const SkinTarget& target : kSkinTargets) loader.LoadSkinPicture(target.id, "BLUE");
      }
    };
    ASSERT_TRUE(test_platform::KilledBySignal(load_for_ever, delay_us(random), GetParam().signal))
        << "run " << run;
  }
  // One check after the last run is enough, because a file left by an earlier run would still be
  // there. It counts files of any name, not just those starting with LRP.
  EXPECT_TRUE(fs::is_empty(tmp_.Path())) << "after " << kRuns << " runs";
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledLoadTest,
                         ::testing::Values(KillCase{"Kill", test_platform::Signal::kKill},
                                           KillCase{"Term", test_platform::Signal::kTerminate},
                                           KillCase{"Int", test_platform::Signal::kInterrupt},
                                           KillCase{"Hangup", test_platform::Signal::kHangup}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where there is no fork, the same through a separate process: this program run again for the
// test below alone, loading for ever, ended at a random moment. Its delete-on-close files go
// with it.
TEST(KilledLoadRerunTest, LeavesTheTemporaryDirectoryEmpty) {
  // The two kill tests divide the systems between them by HasPosixProcesses, so one of them is
  // skipped wherever this runs.
  if (test_platform::HasPosixProcesses()) GTEST_SKIP() << "forked children test this there";
  ScopedTmpDir tmp;
  constexpr int kRuns = 6;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> delay_ms(0, 40);
  for (int run = 0; run < kRuns; ++run) {
    // The string has to match the suite and test name below; renaming that test means changing it
    // here too.
    ASSERT_TRUE(test_platform::RerunEndedAtRandom("KilledLoadChild.LoadsForEver", delay_ms(random)))
        << "run " << run;
  }
  EXPECT_TRUE(fs::is_empty(tmp.Path())) << "after " << kRuns << " runs";
}

TEST(KilledLoadChild, LoadsForEver) {
  // In an ordinary run of the suite this must skip, because the loop at the end has no exit and
  // the process has to be ended from outside.
  if (!test_platform::IsRerunChild()) GTEST_SKIP() << "the child KilledLoadRerunTest starts";
  ResourcePictureLoader loader;
  // One full load comes before the ready signal, so the parent learns of a child that has already
  // shown it can load.
  loader.LoadSkinPicture(kSkinTargets[0].id, "BLUE");
  test_platform::TellParentReady();
  for (;;) {
    for (const SkinTarget& target : kSkinTargets) loader.LoadSkinPicture(target.id, "BLUE");
  }
}

TEST_F(LoaderTest, ShortWritesStillWriteEveryByte) {
  // With at most 4 bytes taken by each write, the loader has to go on from where the last one
  // stopped until all bytes are in. Treating a short write as complete would leave a truncated
  // file to decode.
  calls_->LimitWrites(4);
  // With no resource function given, the loader falls back on the embedded skins, here picture 139
  // of SILVER.
  ResourcePictureLoader loader(calls_, nullptr);
  ui::PicturePtr picture = loader.LoadSkinPicture(139, "SILVER");
  EXPECT_EQ(picture->Width(), 49);
  EXPECT_EQ(picture->Height(), 66);
  EXPECT_TRUE(tmp_.LrpFiles().empty());
}

// The defaults describe a load with nothing wrong, so each case below names just the fields that
// make it fail.
struct LoadFailureCase {
  std::string name;
  int id = kTinyGifId;
  Step step = Step::kNone;
  // 0 means that the failure is no system error; the description is then required to be non-empty
  // but is not compared with a system text.
  int code = 0;
  std::string tmpdir_below = "";  // a $TMPDIR under the test's directory, or an absolute one
  int32_t number = 0;
  bool named_only = false;  // on a file system without nameless files
};

void PrintTo(const LoadFailureCase& c, std::ostream* os) { *os << c.name; }

class LoadFailureTest : public ::testing::TestWithParam<LoadFailureCase> {
 protected:
  ScopedTmpDir tmp_;
};

TEST_P(LoadFailureTest, RaisesWithLoadSourceAndLeavesNoFile) {
  const LoadFailureCase& c = GetParam();
  if (!c.tmpdir_below.empty()) {
    // Set after tmp_ has set its own directory, so this value is the one the loader sees.
    ScopedTmpDir::SetTmpDir(c.tmpdir_below.starts_with('/') ? c.tmpdir_below
                                                            : tmp_.Path() + "/" + c.tmpdir_below);
  }
  auto calls = std::make_shared<ScriptedSystemCalls>(c.step, c.code);
  if (c.named_only) calls->WithoutNamelessFiles();
  ResourcePictureLoader loader(calls, TestResources());
  try {
    loader.LoadSkinPicture(static_cast<int16_t>(c.id), kTestType);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), c.number);
    EXPECT_EQ(error.Source(), kLoadSource);
    if (c.code != 0) {
      EXPECT_EQ(error.Description(), ApiErrorText(c.code));
    }
    EXPECT_FALSE(error.Description().empty());
  }
  EXPECT_TRUE(tmp_.LrpFiles().empty());
  // Looks at each path the loader created, wherever it was, while the check above covers just the
  // test's own directory.
  for (const std::string& path : calls->Created()) EXPECT_FALSE(fs::exists(path)) << path;
}

// The numbers are the code with 10000 OR-ed in. Windows has no named way to fail (its one
// file is deleted on close) and no folder under a device; a missing folder is its own code.
std::vector<LoadFailureCase> LoadFailureCases() {
  // EIO is 5 and gives 10005, EACCES is 13 and gives 10013. ENOSPC is 28, or 16 + 8 + 4, and its
  // 16 is already in 10000, so it gives 10012. The value of ENOLCK differs between systems, so its
  // number is worked out in place. TmpdirMissing scripts no step: the real system reports that
  // error.
  std::vector<LoadFailureCase> cases{
      LoadFailureCase{.name = "MissingResource", .id = 99, .number = ui::kErrResourceNotFound},
      LoadFailureCase{
          .name = "CorruptResource", .id = kCorruptGifId, .number = ui::kErrInvalidPicture},
      LoadFailureCase{.name = "TempDirFails", .step = Step::kTempDir, .code = EIO, .number = 10005},
      LoadFailureCase{
          .name = "CreateFails", .step = Step::kCreate, .code = EACCES, .number = 10013},
      LoadFailureCase{
          .name = "LockFails", .step = Step::kLock, .code = ENOLCK, .number = 10000 | ENOLCK},
      LoadFailureCase{
          .name = "WriteNoSpace", .step = Step::kWrite, .code = ENOSPC, .number = 10012},
      LoadFailureCase{.name = "ReadBackFails", .step = Step::kRead, .code = EIO, .number = 10005},
      LoadFailureCase{.name = "CloseFails", .step = Step::kClose, .code = EIO, .number = 10005},
      LoadFailureCase{.name = "TmpdirMissing",
                      .code = test_platform::MissingFolderCode(),
                      .tmpdir_below = "missing",
                      .number = 10000 | test_platform::MissingFolderCode()}};
  if (!test_platform::OnWindows()) {
    // kMakeTemp is reached when the nameless open is not available, hence named_only.
    cases.push_back({.name = "NamedCreateFails",
                     .step = Step::kMakeTemp,
                     .code = EACCES,
                     .number = 10013,
                     .named_only = true});
    // /dev/null is no directory, so the system itself answers ENOTDIR. That is 20, or 16 + 4, and
    // gives 10004.
    cases.push_back({.name = "TmpdirUnderAFile",
                     .code = ENOTDIR,
                     .tmpdir_below = "/dev/null/x",
                     .number = 10004});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Paths, LoadFailureTest, ::testing::ValuesIn(LoadFailureCases()),
                         [](const auto& info) { return info.param.name; });

struct BackgroundCase {
  int16_t theme;
  int width;
  int height;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << "Theme" << c.theme; }

class BackgroundTest : public ::testing::TestWithParam<BackgroundCase> {
 protected:
  ScopedTmpDir tmp_;
};

// Uses a default-built loader, so the embedded resources and the real system calls are tested
// together.
TEST_P(BackgroundTest, IsPicture141OfTheTheme) {
  ui::PicturePtr picture = ResourcePictureLoader().LoadBackground(GetParam().theme);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), GetParam().width);
  EXPECT_EQ(picture->Height(), GetParam().height);
  EXPECT_TRUE(tmp_.LrpFiles().empty());
}

// The same sizes as the catalogue's for 141, where SILVER has a single pixel in place of the 499 x
// 157 picture.
INSTANTIATE_TEST_SUITE_P(Themes, BackgroundTest,
                         ::testing::Values(BackgroundCase{kThemeBlack, 499, 157},
                                           BackgroundCase{kThemeBlue, 499, 157},
                                           BackgroundCase{kThemeSilver, 1, 1}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(LoaderTest, BackgroundOfNoThemeFailsOnTheEmptyFile) {
  // Values just outside the three themes, one on each side.
  for (int16_t theme : {int16_t{3}, int16_t{-1}}) {
    SCOPED_TRACE(theme);
    auto calls = std::make_shared<ScriptedSystemCalls>();
    // No resource may be read for a value that is no theme.
    ResourcePictureLoader loader(calls, [](std::string_view, int) -> std::span<const uint8_t> {
      ADD_FAILURE() << "resource read";
      return {};
    });
    try {
      loader.LoadBackground(theme);
      FAIL() << "no error";
    } catch (const Error& error) {
      // The load still goes through its temporary file, with nothing written to it, and fails when
      // the empty file is decoded. The error is therefore an invalid picture and not a missing
      // resource.
      EXPECT_EQ(error.Number(), ui::kErrInvalidPicture);
      EXPECT_EQ(error.Source(), kLoadSource);
    }
    // One temporary file in all, by whichever of the two ways the directory allows.
    EXPECT_EQ(calls->Created().size() + calls->Nameless(), 1u);
    EXPECT_EQ(calls->Unlinked(), calls->Created());
    EXPECT_EQ(calls->BytesWritten(), 0u);
    EXPECT_TRUE(tmp_.LrpFiles().empty());
  }
}

// Both threads use the same loader and the same ScriptedSystemCalls, so each of these has to stand
// concurrent calls.
TEST_F(LoaderTest, TwoThreadsNeverShareAFile) {
  constexpr int kLoadsEach = 40;
  ResourcePictureLoader loader(calls_, nullptr);
  // Holds each thread until the other has started, so that the loads overlap instead of running
  // one after the other.
  std::latch start(2);
  auto load_all = [&](std::string_view type) {
    start.arrive_and_wait();
    for (int i = 0; i < kLoadsEach; ++i) {
      // Wraps round to the first target when a thread makes more loads than there are targets.
      const SkinTarget& target = kSkinTargets[i % kSkinTargets.size()];
      ui::PicturePtr picture = loader.LoadSkinPicture(target.id, type);
      EXPECT_NE(picture, nullptr);
    }
  };
  std::thread blue(load_all, "BLUE");
  std::thread black(load_all, "BLACK");
  blue.join();
  black.join();
  std::vector<std::string> created = calls_->Created();
  // Two threads of 40 loads need 80 files, named and nameless together; fewer would mean that one
  // was shared.
  EXPECT_EQ(created.size() + calls_->Nameless(), 2u * kLoadsEach);
  // The set drops repeated names, so equal sizes mean that no name was given out twice.
  EXPECT_EQ(std::set<std::string>(created.begin(), created.end()).size(), created.size());
  EXPECT_TRUE(tmp_.LrpFiles().empty());
}

}  // namespace
}  // namespace zel::skins
