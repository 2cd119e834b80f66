/*
 * Turns decoder requests and replies into byte strings and back. Both start with four magic bytes
 * followed by little-endian 32-bit fields; the picture file, or the message and pixels, come
 * after. The encoders check nothing, while each parser settles magic, version, fields and exact
 * length, in that order, before it hands back a result. A parser that refuses returns nothing and
 * leaves a sentence fragment in `why`.
 */
#include "ui/pictures/decoder_protocol.h"

#include <cstring>

#include "ui/pictures/picture_limits.h"

namespace zel::ui {
namespace {

constexpr char kRequestMagic[4] = {'Z', 'P', 'D', 'q'};
constexpr char kReplyMagic[4] = {'Z', 'P', 'D', 'r'};
constexpr uint32_t kDrawn = 0;
constexpr uint32_t kRefused = 1;
constexpr uint32_t kConfinedFlag = 1;

// Lowest byte first, whatever the machine's own order: 300 goes out as 2C 01 00 00, and a pixel
// 0xAABBGGRR as R, G, B, A.
void Put(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Reads no bounds of its own: the caller must have made sure that at + 4 bytes are there.
uint32_t Get(std::span<const uint8_t> data, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | data[at + static_cast<size_t>(i)];
  return value;
}

int32_t GetSigned(std::span<const uint8_t> data, size_t at) {
  return static_cast<int32_t>(Get(data, at));
}

// Takes 64-bit values so that the product cannot overflow an int, and tests the sides first. A
// negative size read by GetSigned fails here as well.
bool Fits(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height * 4 <= kMaxDecodedPictureBytes;
}

std::nullopt_t Refuse(std::string& why, std::string reason) {
  why = std::move(reason);
  return std::nullopt;
}

// Once this returns true, every fixed field below `header` bytes can be read with Get.
bool CheckHeader(std::span<const uint8_t> data, const char (&magic)[4], size_t header,
                 std::string& why) {
  if (data.size() < header) {
    why = "it is cut short";
  } else if (std::memcmp(data.data(), magic, 4) != 0) {
    why = "it is not one";
  } else if (Get(data, 4) != kDecoderProtocolVersion) {
    why = "version " + std::to_string(Get(data, 4)) + " is not this one's";
  } else {
    return true;
  }
  return false;
}

}  // namespace

// An upper bound rather than an exact size: an accepted reply carries either a message or pixels,
// not both.
size_t MaxDecoderReplyBytes() {
  return kDecoderReplyHeaderBytes + kMaxDecoderMessageBytes +
         static_cast<size_t>(kMaxDecodedPictureBytes);
}

std::vector<uint8_t> EncodeDecoderRequest(DecoderOperation operation, int width, int height,
                                          std::span<const uint8_t> bytes) {
  std::vector<uint8_t> out(kRequestMagic, kRequestMagic + 4);
  out.reserve(kDecoderRequestHeaderBytes + bytes.size());
  Put(out, kDecoderProtocolVersion);
  Put(out, static_cast<uint32_t>(operation));
  Put(out, static_cast<uint32_t>(width));
  Put(out, static_cast<uint32_t>(height));
  Put(out, static_cast<uint32_t>(bytes.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

// Accepts the bare header as well as the whole request, since it reads nothing past byte 24. The
// length is capped before it is added, so the caller is never told to read more than the header
// plus kMaxPictureFileBytes.
std::optional<size_t> DecoderRequestSize(std::span<const uint8_t> header, std::string& why) {
  if (!CheckHeader(header, kRequestMagic, kDecoderRequestHeaderBytes, why)) return std::nullopt;
  const uint32_t length = Get(header, 20);
  if (length == 0 || length > kMaxPictureFileBytes) {
    return Refuse(why, "it holds " + std::to_string(length) + " bytes of picture");
  }
  return kDecoderRequestHeaderBytes + length;
}

std::optional<DecoderRequest> ParseDecoderRequest(std::span<const uint8_t> data, std::string& why) {
  const std::optional<size_t> size = DecoderRequestSize(data, why);
  if (!size) return std::nullopt;
  // Trailing bytes are refused just like missing ones.
  if (data.size() != *size) return Refuse(why, "its length is not the one it states");
  DecoderRequest request;
  if (Get(data, 8) != static_cast<uint32_t>(DecoderOperation::kSvg)) {
    return Refuse(why, "operation " + std::to_string(Get(data, 8)) + " is unknown");
  }
  request.width = GetSigned(data, 12);
  request.height = GetSigned(data, 16);
  // Only 0 x 0 asks for the drawing's own size; 0 x 16 goes to Fits and is refused.
  if (!(request.width == 0 && request.height == 0) && !Fits(request.width, request.height)) {
    return Refuse(why, "the size asked for is outside the picture limits");
  }
  // A view, not a copy: `data` must outlive the request.
  request.bytes = data.subspan(kDecoderRequestHeaderBytes);
  return request;
}

// A drawn reply must have an empty message and width x height pixels, or ParseDecoderReply refuses
// it. A refusal is written with size 0 x 0 and no pixels, whatever the reply's other fields hold.
std::vector<uint8_t> EncodeDecoderReply(const DecoderReply& reply) {
  // Cut by bytes to the length the parser still accepts.
  const std::string message = reply.message.substr(0, kMaxDecoderMessageBytes);
  std::vector<uint8_t> out(kReplyMagic, kReplyMagic + 4);
  out.reserve(kDecoderReplyHeaderBytes + message.size() + reply.rgba.size() * 4);
  Put(out, kDecoderProtocolVersion);
  Put(out, reply.drawn ? kDrawn : kRefused);
  Put(out, reply.confined ? kConfinedFlag : 0);
  Put(out, static_cast<uint32_t>(reply.drawn ? reply.width : 0));
  Put(out, static_cast<uint32_t>(reply.drawn ? reply.height : 0));
  Put(out, static_cast<uint32_t>(message.size()));
  out.insert(out.end(), message.begin(), message.end());
  if (reply.drawn) {
    for (uint32_t pixel : reply.rgba) Put(out, pixel);
  }
  return out;
}

std::optional<DecoderReply> ParseDecoderReply(std::span<const uint8_t> data, int width, int height,
                                              std::string& why) {
  if (!CheckHeader(data, kReplyMagic, kDecoderReplyHeaderBytes, why)) return std::nullopt;
  const uint32_t status = Get(data, 8);
  if (status != kDrawn && status != kRefused) return Refuse(why, "its status is unknown");
  DecoderReply reply;
  reply.drawn = status == kDrawn;
  // Other flag bits are ignored.
  reply.confined = (Get(data, 12) & kConfinedFlag) != 0;
  const int32_t w = GetSigned(data, 16);
  const int32_t h = GetSigned(data, 20);
  const uint32_t message = Get(data, 24);
  if (message > kMaxDecoderMessageBytes) return Refuse(why, "its message is too long");
  const size_t pixels_at = kDecoderReplyHeaderBytes + message;
  if (!reply.drawn) {
    // The exact length test also keeps the subspan below inside `data`.
    if (w != 0 || h != 0 || data.size() != pixels_at) return Refuse(why, "it is not whole");
    const std::span<const uint8_t> text = data.subspan(kDecoderReplyHeaderBytes, message);
    // Taken as it is: the host's messages write control characters out wherever they go.
    reply.message.assign(text.begin(), text.end());
    return reply;
  }
  if (!Fits(w, h)) {
    return Refuse(why, "a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                           " is outside the picture limits");
  }
  // Either side being nonzero means a size was asked for, and then both must match.
  if ((width != 0 || height != 0) && (w != width || h != height)) {
    return Refuse(why, "it is " + std::to_string(w) + " x " + std::to_string(h) + ", not " +
                           std::to_string(width) + " x " + std::to_string(height));
  }
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  // The size is compared with pixels_at before the subtraction, which would otherwise wrap. A 2 x
  // 3 picture needs exactly 28 + 24 bytes. The pixel vector is sized only after this, so a header
  // alone cannot cause a large allocation.
  if (message != 0 || data.size() < pixels_at || data.size() - pixels_at != count * 4) {
    return Refuse(why, "it is not whole");
  }
  reply.width = w;
  reply.height = h;
  reply.rgba.resize(count);
  for (size_t i = 0; i < count; ++i) reply.rgba[i] = Get(data, pixels_at + i * 4);
  return reply;
}

}  // namespace zel::ui
