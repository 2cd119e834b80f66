// Faults under a whole ribbon: the temporary directory missing, unwritable or full, a skin
// resource damaged halfway, and a failure at each of a theme's 26 pictures. Every one must
// come out as the loader's error, leave no file behind and leave the control usable.
#include <errno.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "fuzz/cases/demo_icons.h"
#include "fuzz/cases/ribbon_watch.h"
#include "ribbon/zel_ribbon.h"
#include "skins/catalogue.h"
#include "skins/resource_picture.h"
#include "tests/reliability/support/faulty_calls.h"
#include "tests/skins/support/scoped_tmpdir.h"
#include "tests/skins/support/scripted_system_calls.h"
#include "tests/support/platform/test_calls.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/platform/process.h"
#include "ui/platform/system_calls.h"

namespace zel::reliability {
namespace {

using skins::testing::ScopedTmpDir;
using skins::testing::ScriptedSystemCalls;
using skins::testing::Step;
using ::testing::IsEmpty;

std::string LoadSource() { return platform::ExecutableName() + ".cLoadResPicture"; }

class RibbonUnderFault : public ::testing::Test {
 protected:
  RibbonUnderFault() : watch_(ribbon_) {
    ribbon_.UserControl_InitProperties();
    ControlOf(ribbon_).SetSize(9525, 1740);
    ribbon_.SetImageList(&fuzz::DemoIcons());
    ribbon_.AddTab("1", "Home");
    ribbon_.AddCat("c", "1", "Clipboard", true);
    ribbon_.AddButton("b", "c", "Paste", 7);
  }

  // Expects `fault` to raise the loader's error with `number` and, when given, the system's
  // text for `code`; then expects nothing left behind and a working control.
  void ExpectCleanFailure(const std::function<void()>& fault, int32_t number, int code = 0) {
    ExpectLoaderError(fault, number, code);
    EXPECT_THAT(tmp_.LrpFiles(), IsEmpty());
    ExpectUsable();
  }

  void ExpectLoaderError(const std::function<void()>& fault, int32_t number, int code) {
    try {
      fault();
      ADD_FAILURE() << "the fault raised nothing";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), number) << e.Description();
      EXPECT_EQ(e.Source(), LoadSource());
      if (code != 0) {
        EXPECT_EQ(e.Description(), skins::ApiErrorText(code));
      }
    }
  }

  // A later good theme assignment succeeds and the ribbon builds and loads as before.
  void ExpectUsable() {
    ScopedTmpDir::SetTmpDir(tmp_.Path());
    SetPictureLoader(ribbon_, skins::ResourcePictureLoader());
    ASSERT_NO_THROW(ribbon_.SetTheme(1));
    EXPECT_EQ(ribbon_.Theme(), 1);
    watch_.Refresh();
    EXPECT_NO_THROW(watch_.Check());
    EXPECT_TRUE(ribbon_.Elements().ButMouse(1).Visible());
    ASSERT_NE(ribbon_.LoadBackground(), nullptr);
    EXPECT_THAT(tmp_.LrpFiles(), IsEmpty());
  }

  void UseCalls(std::shared_ptr<platform::SystemCalls> calls, skins::ResourceSource source = {}) {
    SetPictureLoader(ribbon_, skins::ResourcePictureLoader(std::move(calls), std::move(source)));
  }

  ScopedTmpDir tmp_;
  ZelRibbon ribbon_;
  fuzz::RibbonWatch watch_;
};

// What goes wrong under the loader.
enum class Fault {
  kTempDirGone,      // TMPDIR names a directory that does not exist
  kTempDirLocked,    // the directory refuses new files
  kDiskFull,         // the first write finds no space
  kResourceDamaged,  // the first resource comes back cut off halfway
};

// What the host asks for while the fault holds.
enum class Request { kTheme0, kTheme2, kBackground };

struct RibbonFault {
  const char* name;
  Fault fault;
  Request request;
  int32_t number;  // the error raised
  int code;        // the system error whose text is the description, or 0
};

void PrintTo(const RibbonFault& c, std::ostream* os) { *os << c.name; }

class RibbonFaultTest : public RibbonUnderFault, public ::testing::WithParamInterface<RibbonFault> {
 protected:
  void Arrange(Fault fault) {
    switch (fault) {
      case Fault::kTempDirGone:
        ScopedTmpDir::SetTmpDir(tmp_.Path() + "/gone");
        break;
      case Fault::kTempDirLocked:
        LockTempDir();
        break;
      case Fault::kDiskFull:
        UseCalls(std::make_shared<ScriptedSystemCalls>(Step::kWrite, ENOSPC, 0));
        break;
      case Fault::kResourceDamaged:
        UseCalls(nullptr, DamagedAt(0));
        break;
    }
  }

  void LockTempDir() {
    if (test_platform::RunningAsSuperuser() || test_platform::OnWindows()) {
      // Permissions do not stop the superuser, nor does a read-only folder stop new files on
      // Windows, so the refusal comes through the seam.
      UseCalls(std::make_shared<ScriptedSystemCalls>(Step::kCreate, EACCES));
      return;
    }
    const std::string locked = tmp_.Path() + "/locked";
    ASSERT_TRUE(std::filesystem::create_directory(locked));
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ScopedTmpDir::SetTmpDir(locked);
  }

  void Ask(Request request) {
    switch (request) {
      case Request::kTheme0:
        ribbon_.SetTheme(0);
        break;
      case Request::kTheme2:
        ribbon_.SetTheme(2);
        break;
      case Request::kBackground:
        ribbon_.LoadBackground();
        break;
    }
  }
};

TEST_P(RibbonFaultTest, RaisesTheLoadersErrorLeavesNoFileAndKeepsTheControlUsable) {
  const RibbonFault& c = GetParam();
  if (c.request == Request::kBackground) ribbon_.SetTheme(0);  // while nothing fails yet
  Arrange(c.fault);
  ExpectLoaderError([&] { Ask(c.request); }, c.number, c.code);
  if (c.request != Request::kBackground) {
    // The value is stored before the pictures are loaded, so the failure keeps it.
    EXPECT_EQ(ribbon_.Theme(), c.request == Request::kTheme2 ? 2 : 0);
    EXPECT_TRUE(ribbon_.IsPropertyChanged("Theme"));
  }
  EXPECT_THAT(tmp_.LrpFiles(), IsEmpty());
  ExpectUsable();
}

// The numbers are the system code with 10000 or-ed in: 28 | 10000 is 10012, not the sum, as
// bit 4 is already set.
INSTANTIATE_TEST_SUITE_P(
    Faults, RibbonFaultTest,
    ::testing::Values(
        RibbonFault{"MissingTempDirFailsTheThemeWithTheSystemCode", Fault::kTempDirGone,
                    Request::kTheme2, 10000 | test_platform::MissingFolderCode(),
                    test_platform::MissingFolderCode()},
        RibbonFault{"MissingTempDirFailsTheBackground", Fault::kTempDirGone, Request::kBackground,
                    10000 | test_platform::MissingFolderCode(), test_platform::MissingFolderCode()},
        RibbonFault{"UnwritableTempDirFailsTheTheme", Fault::kTempDirLocked, Request::kTheme0,
                    10013, EACCES},
        RibbonFault{"FullTempDirFailsTheThemeAndRemovesThePartFile", Fault::kDiskFull,
                    Request::kTheme0, 10012, ENOSPC},
        RibbonFault{"ResourceDamagedHalfwayIsAnInvalidPicture", Fault::kResourceDamaged,
                    Request::kTheme2, ui::kErrInvalidPicture, 0},
        RibbonFault{"ThemeValueIsStoredBeforeTheFailure", Fault::kDiskFull, Request::kTheme2, 10012,
                    ENOSPC}),
    [](const auto& info) { return std::string(info.param.name); });

// A failure at picture `at` of the 26 a theme loads, of either kind.
struct PictureFault {
  int at;
  bool damaged;  // the resource cut off halfway; otherwise the disk full at its write
};

std::string CaseName(const PictureFault& fault) {
  return std::string(skins::kSkinTargets[fault.at].family) +
         (fault.damaged ? "_Damaged" : "_DiskFull");
}

void PrintTo(const PictureFault& fault, std::ostream* os) { *os << CaseName(fault); }

std::string Name(const ::testing::TestParamInfo<PictureFault>& info) {
  return CaseName(info.param);
}

std::vector<PictureFault> AllPictureFaults() {
  std::vector<PictureFault> faults;
  for (int at = 0; at < static_cast<int>(skins::kSkinTargets.size()); ++at) {
    faults.push_back({at, true});
    faults.push_back({at, false});
  }
  return faults;
}

class PictureFaultTest : public RibbonUnderFault,
                         public ::testing::WithParamInterface<PictureFault> {};

TEST_P(PictureFaultTest, FailsTheThemeCleanlyAtThatPicture) {
  const PictureFault fault = GetParam();
  if (fault.damaged) {
    UseCalls(nullptr, DamagedAt(fault.at));
  } else {
    UseCalls(std::make_shared<ScriptedSystemCalls>(Step::kWrite, ENOSPC, fault.at));
  }
  ExpectCleanFailure([&] { ribbon_.SetTheme(2); },
                     fault.damaged ? ui::kErrInvalidPicture : skins::SystemErrorNumber(ENOSPC),
                     fault.damaged ? 0 : ENOSPC);
}

INSTANTIATE_TEST_SUITE_P(EachOfThe26, PictureFaultTest, ::testing::ValuesIn(AllPictureFaults()),
                         Name);

}  // namespace
}  // namespace zel::reliability
