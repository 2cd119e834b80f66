// libFuzzer entry point: the SVG decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/cases/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::RunSvgCase({data, size});
  return 0;
}
