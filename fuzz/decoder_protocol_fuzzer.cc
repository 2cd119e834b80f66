// libFuzzer entry point: the decoder helper's reply and request parsers.
#include <cstddef>
#include <cstdint>

#include "fuzz/cases/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zel::fuzz::RunDecoderProtocolCase({data, size});
  return 0;
}
