// libFuzzer entry point: the saved property set and the form design file.
#include <cstddef>
#include <cstdint>

#include "fuzz/cases/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::RunPropertiesCase({data, size});
  return 0;
}
