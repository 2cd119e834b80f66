// Every failure in ZelRibbon is an exception carrying a number, a source and a description.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "zelribbon/export.h"

namespace zel::ui {

class ZEL_API Error : public std::runtime_error {
 public:
  Error(int32_t number, std::string source, std::string description);

  int32_t Number() const { return number_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
};

}  // namespace zel::ui

namespace zel {
using Error = ui::Error;
}  // namespace zel
