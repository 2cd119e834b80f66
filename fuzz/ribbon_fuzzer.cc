// libFuzzer entry point: host calls and pointer input.
#include <cstddef>
#include <cstdint>

#include "fuzz/cases/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::RunRibbonCase({data, size});
  return 0;
}
