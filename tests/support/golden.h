// Golden image comparison: a rendered frame against a committed PNG, with a tolerance chosen
// per test. On a mismatch it names the first differing pixel and writes the actual frame and
// a diff image (magenta where pixels differ) into the build tree's test output. It never
// writes a golden unless ZEL_UPDATE_GOLDENS=1 is set; a missing golden is a failure.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ui/render/framebuffer.h"

namespace zel::test_support {

class GoldenComparator {
 public:
  // `tolerance`: the largest difference of any one channel (0..255) still taken as equal.
  // The directories default to the source tree's tests/golden and the build tree's
  // test-output/golden.
  explicit GoldenComparator(int tolerance);
  GoldenComparator(int tolerance, std::string golden_dir, std::string output_dir);

  // Compares `actual` with <golden_dir>/<name>.png.
  ::testing::AssertionResult Matches(const ui::Framebuffer& actual, const std::string& name) const;

  std::string GoldenPath(const std::string& name) const;
  std::string ActualPath(const std::string& name) const;
  std::string DiffPath(const std::string& name) const;

  // Whether the run asked for goldens to be rewritten (ZEL_UPDATE_GOLDENS=1).
  static bool UpdateRequested();

 private:
  ::testing::AssertionResult Update(const ui::Framebuffer& actual, const std::string& name) const;
  void WriteEvidence(const ui::Framebuffer& actual, const ui::Framebuffer* expected,
                     const std::string& name) const;

  int tolerance_;
  std::string golden_dir_;
  std::string output_dir_;
};

}  // namespace zel::test_support
