// Turns a fuzz input into the values a sequence of calls needs. Reading past the end yields
// zeros, so every input, however short, is a complete program. Callers read one value per
// statement: the order in which a call's arguments are evaluated differs between compilers,
// and an input must mean the same to the fuzzer and to the regression tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace zel::fuzz {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Empty() const { return pos_ >= bytes_.size(); }
  size_t Remaining() const { return Empty() ? 0 : bytes_.size() - pos_; }

  uint8_t Byte() { return Empty() ? 0 : bytes_[pos_++]; }
  bool Bool() { return (Byte() & 1) != 0; }
  int16_t Int16() {
    const uint8_t low = Byte();
    return static_cast<int16_t>(low | (Byte() << 8));
  }
  int32_t Int32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return static_cast<int32_t>(v);
  }
  double Double() {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(Byte()) << (8 * i);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // A length byte, then that many raw bytes (fewer at the end of the input).
  std::string String(size_t max_length) {
    const size_t length = Byte() % (max_length + 1);
    std::string out;
    for (size_t i = 0; i < length && !Empty(); ++i) out.push_back(static_cast<char>(Byte()));
    return out;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace zel::fuzz
