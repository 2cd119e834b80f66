// libFuzzer entry point: the skin picture loader.
#include <cstddef>
#include <cstdint>

#include "fuzz/cases/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::RunPictureCase({data, size});
  return 0;
}
