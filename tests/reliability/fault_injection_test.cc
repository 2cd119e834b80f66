// Faults under a whole ribbon: the temporary directory missing, unwritable or full, a skin
// resource damaged halfway, and a failure at each of a theme's 26 pictures. Every one must
// come out as the loader's error, leave no file behind and leave the control usable.
#include <errno.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "fuzz/cases/demo_icons.h"
#include "fuzz/cases/ribbon_watch.h"
#include "ribbon/zel_ribbon.h"
#include "skins/catalogue.h"
#include "skins/resource_picture.h"
#include "skins/system_calls.h"
#include "tests/reliability/support/faulty_calls.h"
#include "tests/skins/support/scoped_tmpdir.h"
#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::reliability {
namespace {

using skins::testing::ScopedTmpDir;
using ::testing::IsEmpty;

std::string LoadSource() { return skins::ExecutableName() + ".cLoadResPicture"; }

class RibbonFaultTest : public ::testing::Test {
 protected:
  RibbonFaultTest() : watch_(ribbon_) {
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
    EXPECT_THAT(tmp_.LrpFiles(), IsEmpty());
    ExpectUsable();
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

  void UseCalls(std::shared_ptr<skins::SystemCalls> calls, skins::ResourceSource source = {}) {
    SetPictureLoader(ribbon_, skins::ResourcePictureLoader(std::move(calls), std::move(source)));
  }

  ScopedTmpDir tmp_;
  ZelRibbon ribbon_;
  fuzz::RibbonWatch watch_;
};

TEST_F(RibbonFaultTest, MissingTempDirFailsTheThemeWithTheSystemCode) {
  ScopedTmpDir::SetTmpDir(tmp_.Path() + "/gone");
  ExpectCleanFailure([&] { ribbon_.SetTheme(2); }, skins::SystemErrorNumber(ENOENT), ENOENT);
}

TEST_F(RibbonFaultTest, MissingTempDirFailsTheBackground) {
  ribbon_.SetTheme(0);
  ScopedTmpDir::SetTmpDir(tmp_.Path() + "/gone");
  ExpectCleanFailure([&] { ribbon_.LoadBackground(); }, skins::SystemErrorNumber(ENOENT), ENOENT);
}

TEST_F(RibbonFaultTest, UnwritableTempDirFailsTheTheme) {
  if (geteuid() == 0) {
    // Permissions do not stop the superuser, so the refusal comes through the seam.
    UseCalls(std::make_shared<CountdownSystemCalls>(FailingCall::kMakeTemp, 0, EACCES));
  } else {
    const std::string locked = tmp_.Path() + "/locked";
    ASSERT_EQ(mkdir(locked.c_str(), 0500), 0);
    ScopedTmpDir::SetTmpDir(locked);
  }
  ExpectCleanFailure([&] { ribbon_.SetTheme(0); }, skins::SystemErrorNumber(EACCES), EACCES);
}

TEST_F(RibbonFaultTest, FullTempDirFailsTheThemeAndRemovesThePartFile) {
  UseCalls(std::make_shared<CountdownSystemCalls>(FailingCall::kWrite, 0, ENOSPC));
  ExpectCleanFailure([&] { ribbon_.SetTheme(0); }, skins::SystemErrorNumber(ENOSPC), ENOSPC);
  // 28 | 10000: bit 4 is already set, so the number is not the sum.
  EXPECT_EQ(skins::SystemErrorNumber(ENOSPC), 10012);
}

TEST_F(RibbonFaultTest, ResourceDamagedHalfwayIsAnInvalidPicture) {
  UseCalls(nullptr, DamagedAt(0));
  ExpectCleanFailure([&] { ribbon_.SetTheme(2); }, ui::kErrInvalidPicture);
}

TEST_F(RibbonFaultTest, ThemeValueIsStoredBeforeTheFailure) {
  UseCalls(std::make_shared<CountdownSystemCalls>(FailingCall::kWrite, 0, ENOSPC));
  EXPECT_THROW(ribbon_.SetTheme(2), Error);
  EXPECT_EQ(ribbon_.Theme(), 2);
  EXPECT_TRUE(ribbon_.IsPropertyChanged("Theme"));
}

// A failure at picture `at` of the 26 a theme loads, of either kind.
struct PictureFault {
  int at;
  bool damaged;  // the resource cut off halfway; otherwise the disk full at its write
};

std::string Name(const ::testing::TestParamInfo<PictureFault>& info) {
  return std::string(skins::kSkinTargets[info.param.at].family) +
         (info.param.damaged ? "_Damaged" : "_DiskFull");
}

std::vector<PictureFault> AllPictureFaults() {
  std::vector<PictureFault> faults;
  for (int at = 0; at < static_cast<int>(skins::kSkinTargets.size()); ++at) {
    faults.push_back({at, true});
    faults.push_back({at, false});
  }
  return faults;
}

class PictureFaultTest : public RibbonFaultTest,
                         public ::testing::WithParamInterface<PictureFault> {};

TEST_P(PictureFaultTest, FailsTheThemeCleanlyAtThatPicture) {
  const PictureFault fault = GetParam();
  if (fault.damaged) {
    UseCalls(nullptr, DamagedAt(fault.at));
  } else {
    UseCalls(std::make_shared<CountdownSystemCalls>(FailingCall::kWrite, fault.at, ENOSPC));
  }
  ExpectCleanFailure([&] { ribbon_.SetTheme(2); },
                     fault.damaged ? ui::kErrInvalidPicture : skins::SystemErrorNumber(ENOSPC),
                     fault.damaged ? 0 : ENOSPC);
}

INSTANTIATE_TEST_SUITE_P(EachOfThe26, PictureFaultTest, ::testing::ValuesIn(AllPictureFaults()),
                         Name);

}  // namespace
}  // namespace zel::reliability
