// The platform layer's own promises, where no caller above shows them: a library loaded at run
// time says why it is not there, and the reason is told once, not left for the next caller.
// The math library is each system's own; a missing one is missing everywhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/platform/test_calls.h"
#include "ui/platform/shared_library.h"

namespace zel::platform {
namespace {

using ::testing::HasSubstr;

TEST(SharedLibraryTest, AMissingLibraryIsNothingAndSaysWhyOnce) {
  EXPECT_FALSE(SharedLibrary::Open("libzel-never-installed.so.0"));
  const std::optional<std::string> why = LastLoadError();
  ASSERT_TRUE(why);
  EXPECT_THAT(*why, HasSubstr("libzel-never-installed.so.0"));
  EXPECT_FALSE(LastLoadError());
}

TEST(SharedLibraryTest, FindsWhatTheLibraryHasAndNothingElse) {
  const std::optional<SharedLibrary> library =
      SharedLibrary::Open(test_platform::MathLibraryName());
  ASSERT_TRUE(library);
  const auto cosine = library->FindFunction<double (*)(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0), 1);
  EXPECT_EQ(library->Find("zel_no_such_entry"), nullptr);
  const std::optional<std::string> why = LastLoadError();
  ASSERT_TRUE(why);
  EXPECT_THAT(*why, HasSubstr("zel_no_such_entry"));
}

}  // namespace
}  // namespace zel::platform
