// libFuzzer entry point: captions shaped, measured and drawn.
#include <cstddef>
#include <cstdint>

#include "fuzz/cases/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::RunTextCase({data, size});
  return 0;
}
