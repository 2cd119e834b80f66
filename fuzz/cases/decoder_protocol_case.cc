// The decoder helper's protocol fed arbitrary bytes: the host's reply parser (for a size asked
// for, or for the drawing's own) and the helper's request parser. Whatever either accepts must
// hold to the picture limits and read back the same once written again.
#include <string>

#include "fuzz/cases/byte_reader.h"
#include "fuzz/cases/cases.h"
#include "fuzz/cases/ribbon_watch.h"
#include "ui/pictures/decoder_protocol.h"
#include "ui/pictures/picture_limits.h"

namespace zel::fuzz {
namespace {

// A width and height of 0 x 0 leave the size to the reply. A refusal must come with a reason, and
// a reply that is not drawn skips the size checks but must still read back.
void CheckReply(std::span<const uint8_t> data, int width, int height) {
  std::string why;
  const std::optional<ui::DecoderReply> reply = ui::ParseDecoderReply(data, width, height, why);
  if (!reply) {
    if (why.empty()) throw InvariantBroken("a reply was refused without a reason");
    return;
  }
  if (reply->drawn) {
    const int64_t w = reply->width;
    const int64_t h = reply->height;
    if (w <= 0 || h <= 0 || w > ui::kMaxPictureSide || h > ui::kMaxPictureSide ||
        w * h * 4 > ui::kMaxDecodedPictureBytes ||
        reply->rgba.size() != static_cast<size_t>(w * h)) {
      throw InvariantBroken("a reply of " + std::to_string(w) + " x " + std::to_string(h) +
                            " with " + std::to_string(reply->rgba.size()) + " pixels was taken");
    }
    // Only 0 x 0 leaves the size open. If one side asked for is 0, as in 0 x 5, a drawn reply ends
    // here, because w and h are at least 1 by now.
    if ((width != 0 || height != 0) && (w != width || h != height)) {
      throw InvariantBroken("a reply of another size than the one asked for was taken");
    }
  }
  std::string again;
  if (!ui::ParseDecoderReply(ui::EncodeDecoderReply(*reply), width, height, again)) {
    throw InvariantBroken("a reply taken does not read back: " + again);
  }
}

// Encoding the parsed fields must give the input byte for byte, so a parser that ignored trailing
// bytes would be caught here.
void CheckRequest(std::span<const uint8_t> data) {
  std::string why;
  const std::optional<ui::DecoderRequest> request = ui::ParseDecoderRequest(data, why);
  if (!request) return;
  if (request->bytes.empty() ||
      static_cast<int64_t>(request->bytes.size()) > ui::kMaxPictureFileBytes) {
    throw InvariantBroken("a request of " + std::to_string(request->bytes.size()) +
                          " bytes was taken");
  }
  if (ui::EncodeDecoderRequest(request->operation, request->width, request->height,
                               request->bytes) != std::vector<uint8_t>(data.begin(), data.end())) {
    throw InvariantBroken("a request taken does not read back the same");
  }
}

}  // namespace

void RunDecoderProtocolCase(std::span<const uint8_t> data) {
  ByteReader reader(data);
  // Bit 0 says that a size follows, bit 1 picks the request parser over the reply parser. The
  // bytes 1, 64, 0, 32, 0 ask for 64 x 32, and the reply starts at the sixth byte.
  const uint8_t side = reader.Byte();
  const int width = side & 1 ? reader.Int16() : 0;
  const int height = side & 1 ? reader.Int16() : 0;
  // Remaining() is 0 once the input has run out, so a short input gives an empty span, not an
  // offset past the end.
  const std::span<const uint8_t> rest = data.subspan(data.size() - reader.Remaining());
  if (side & 2) {
    CheckRequest(rest);
  } else {
    CheckReply(rest, width, height);
  }
}

}  // namespace zel::fuzz
