// libFuzzer entry point: the PNG decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/cases/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::RunPngCase({data, size});
  return 0;
}
