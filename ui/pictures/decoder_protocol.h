// What the host and the picture decoder helper say to each other over the helper's socket: one
// request (what to do, the size wanted, the file's bytes) and one reply (the pixels, or why
// not). Both are read as hostile: the helper's parse guards it against a host it does not
// know, and the host's parse holds a reply to the picture limits before a pixel is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zel::ui {

inline constexpr uint32_t kDecoderProtocolVersion = 1;

enum class DecoderOperation : uint32_t {
  kSvg = 1,  // draw an SVG at the size asked, or at its own size
};

struct DecoderRequest {
  DecoderOperation operation = DecoderOperation::kSvg;
  int width = 0;  // 0 x 0: the drawing's own size, at 96 DPI
  int height = 0;
  std::span<const uint8_t> bytes;  // into the data parsed
};

struct DecoderReply {
  bool drawn = false;
  bool confined = false;  // whether the helper ran under its system call filter
  int width = 0;
  int height = 0;
  std::string message;         // why it was not drawn
  std::vector<uint32_t> rgba;  // 0xAABBGGRR, row by row
};

inline constexpr size_t kDecoderRequestHeaderBytes = 24;
inline constexpr size_t kDecoderReplyHeaderBytes = 28;
inline constexpr size_t kMaxDecoderMessageBytes = 1024;

// The largest reply the host reads: a picture of the largest size allowed and a message.
size_t MaxDecoderReplyBytes();

std::vector<uint8_t> EncodeDecoderRequest(DecoderOperation operation, int width, int height,
                                          std::span<const uint8_t> bytes);
// The size of the whole request whose first kDecoderRequestHeaderBytes are `header`, so the
// helper knows how much to read; nothing (and `why`) for a header it does not read.
std::optional<size_t> DecoderRequestSize(std::span<const uint8_t> header, std::string& why);
std::optional<DecoderRequest> ParseDecoderRequest(std::span<const uint8_t> data, std::string& why);

std::vector<uint8_t> EncodeDecoderReply(const DecoderReply& reply);
// A reply to a request for `width` x `height` (0 x 0 for the drawing's own size): nothing
// (and `why`) unless it is whole, of this version, within the picture limits and of the size
// asked for.
std::optional<DecoderReply> ParseDecoderReply(std::span<const uint8_t> data, int width, int height,
                                              std::string& why);

}  // namespace zel::ui
