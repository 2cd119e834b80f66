// libFuzzer entry point: the ribbon-view file.
#include <cstddef>
#include <cstdint>

#include "fuzz/cases/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::RunRibbonFileCase({data, size});
  return 0;
}
