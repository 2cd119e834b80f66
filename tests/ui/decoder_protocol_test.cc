// The decoder helper's request and reply as each side reads the other's: a reply is used only
// when it is whole, of this version, of the size asked for and within the picture limits.
#include "ui/pictures/decoder_protocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/pictures/picture_limits.h"

namespace zel::ui {
namespace {

using ::testing::HasSubstr;

// Encodes requests and replies, alters most of them, and checks that the parsers turn the bad ones
// down for the expected reason. Drawn gives an intact drawing reply, which the reply cases
// shorten, lengthen or overwrite through Poke at a byte offset; the request cases vary the
// encoder's arguments and then the length. Each bad case matches a piece of the text left in
// `why`, so a message refused by some other check fails its test. No bytes are shared between
// tests.
std::vector<uint8_t> Drawn(int width, int height) {
  DecoderReply reply;
  reply.drawn = true;
  reply.confined = true;
  reply.width = width;
  reply.height = height;
  // The width is widened first, so the product is formed in size_t. The fill has four different
  // bytes, so a writer and a reader that disagree on byte order would show.
  reply.rgba.assign(static_cast<size_t>(width) * height, 0x80FF0102);
  return EncodeDecoderReply(reply);
}

// Writes the lowest byte first: Poke(b, 4, 2) leaves 02 00 00 00 at bytes 4 to 7. The offsets
// passed below repeat the encoded layout by hand and must change with it, and the caller keeps at
// + 4 within the vector.
void Poke(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = (value >> (8 * i)) & 0xFF;
}

TEST(DecoderReplyTest, ADrawingAndARefusalReadBackAsSent) {
  std::string why;
  const std::optional<DecoderReply> drawn = ParseDecoderReply(Drawn(3, 2), 3, 2, why);
  ASSERT_TRUE(drawn) << why;
  EXPECT_TRUE(drawn->drawn);
  EXPECT_TRUE(drawn->confined);
  EXPECT_EQ(drawn->rgba, std::vector<uint32_t>(6, 0x80FF0102));
  // A refusal has no picture, so it is read with 0 x 0 asked for. The line break in its message
  // has to survive the trip too.
  DecoderReply refused;
  refused.message = "not a readable SVG file:\nline 1";
  const std::optional<DecoderReply> back =
      ParseDecoderReply(EncodeDecoderReply(refused), 0, 0, why);
  ASSERT_TRUE(back) << why;
  EXPECT_FALSE(back->drawn);
  EXPECT_EQ(back->message, refused.message);
}

// A reply to turn down, built by `bytes` when its test runs. Asking for 0 x 0 names no particular
// size, so a 1 x 1 drawing can fail on the check its case is about and not on its size.
struct BadReply {
  std::string name;
  std::function<std::vector<uint8_t>()> bytes;
  int width, height;  // asked for
  std::string reason;
};

void PrintTo(const BadReply& c, std::ostream* os) { *os << c.name; }

class BadReplyTest : public ::testing::TestWithParam<BadReply> {};

TEST_P(BadReplyTest, IsNotUsed) {
  std::string why;
  EXPECT_FALSE(ParseDecoderReply(GetParam().bytes(), GetParam().width, GetParam().height, why));
  EXPECT_THAT(why, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, BadReplyTest,
    ::testing::Values(
        BadReply{"Empty", [] { return std::vector<uint8_t>(); }, 0, 0, "cut short"},
        BadReply{"NotAReply", [] { return std::vector<uint8_t>(40, 'x'); }, 0, 0, "not one"},
        BadReply{"OtherVersion",
                 [] {
                   auto b = Drawn(1, 1);
                   Poke(b, 4, 2);
                   return b;
                 },
                 0, 0, "version 2"},
        BadReply{"UnknownStatus",
                 [] {
                   auto b = Drawn(1, 1);
                   Poke(b, 8, 7);
                   return b;
                 },
                 0, 0, "status"},
        BadReply{"NotTheSizeAskedFor", [] { return Drawn(3, 2); }, 6, 4, "3 x 2, not 6 x 4"},
        BadReply{"WiderThanTheLimit",
                 [] {
                   auto b = Drawn(1, 1);
                   // One past the limit, so a check that is off by one lets it through.
                   Poke(b, 16, kMaxPictureSide + 1);
                   return b;
                 },
                 0, 0, "outside the picture limits"},
        BadReply{"NegativeHeight",
                 [] {
                   auto b = Drawn(1, 1);
                   Poke(b, 20, static_cast<uint32_t>(-1));
                   return b;
                 },
                 0, 0, "outside the picture limits"},
        BadReply{"PixelsCutShort",
                 [] {
                   auto b = Drawn(3, 2);
                   b.pop_back();
                   return b;
                 },
                 3, 2, "not whole"},
        BadReply{"PixelsLeftOver",
                 [] {
                   auto b = Drawn(3, 2);
                   b.push_back(0);
                   return b;
                 },
                 3, 2, "not whole"},
        BadReply{"MessageLongerThanTheReply",
                 [] {
                   auto b = Drawn(1, 1);
                   // The 1000 bytes stated run past the end of a 1 x 1 drawing. The number must
                   // stay within kMaxDecoderMessageBytes, or the reason would be "too long", as in
                   // the next case.
                   Poke(b, 24, 1000);
                   return b;
                 },
                 0, 0, "not whole"},
        BadReply{"MessageTooLong",
                 [] {
                   auto b = Drawn(1, 1);
                   Poke(b, 24, kMaxDecoderMessageBytes + 1);
                   return b;
                 },
                 0, 0, "too long"},
        BadReply{"RefusalWithPixels",
                 [] {
                   auto b = Drawn(1, 1);
                   // Turns the drawing into a refusal but leaves its pixel behind, so bytes remain
                   // that a refusal does not account for.
                   Poke(b, 8, 1);
                   return b;
                 },
                 0, 0, "not whole"}));

// --- requests, as the helper reads them

TEST(DecoderRequestTest, ReadsBackAsSent) {
  const std::vector<uint8_t> svg{'<', 's', '/', '>'};
  const std::vector<uint8_t> bytes = EncodeDecoderRequest(DecoderOperation::kSvg, 8, 4, svg);
  std::string why;
  EXPECT_EQ(DecoderRequestSize(bytes, why), bytes.size());
  const std::optional<DecoderRequest> request = ParseDecoderRequest(bytes, why);
  ASSERT_TRUE(request) << why;
  EXPECT_EQ(request->width, 8);
  EXPECT_EQ(request->height, 4);
  EXPECT_EQ(std::vector<uint8_t>(request->bytes.begin(), request->bytes.end()), svg);
}

struct BadRequest {
  std::string name;
  // A plain number rather than the enum, so that a case can send an operation such as 9.
  uint32_t operation;
  int width, height;
  size_t svg_bytes;
  int trim;  // bytes taken off the end (negative: added)
  std::string reason;
};

void PrintTo(const BadRequest& c, std::ostream* os) { *os << c.name; }

class BadRequestTest : public ::testing::TestWithParam<BadRequest> {};

TEST_P(BadRequestTest, IsRefused) {
  const BadRequest& c = GetParam();
  std::vector<uint8_t> bytes =
      EncodeDecoderRequest(static_cast<DecoderOperation>(c.operation), c.width, c.height,
                           std::vector<uint8_t>(c.svg_bytes, '<'));
  // The header already states the picture's size, so changing the length here makes the two
  // disagree. With 4 picture bytes, a trim of 1 drops the last one, 8 drops all four and the
  // header's last 4, and -1 adds a zero byte.
  if (c.trim >= 0) bytes.resize(bytes.size() - static_cast<size_t>(c.trim));
  if (c.trim < 0) bytes.resize(bytes.size() + static_cast<size_t>(-c.trim));
  std::string why;
  EXPECT_FALSE(ParseDecoderRequest(bytes, why));
  EXPECT_THAT(why, HasSubstr(c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BadRequestTest,
    ::testing::Values(BadRequest{"NoPicture", 1, 0, 0, 0, 0, "holds 0 bytes"},
                      BadRequest{"UnknownOperation", 9, 0, 0, 4, 0, "operation 9"},
                      BadRequest{"OneSideZero", 1, 8, 0, 4, 0, "outside the picture limits"},
                      BadRequest{"TooWide", 1, kMaxPictureSide + 1, 1, 4, 0,
                                 "outside the picture limits"},
                      BadRequest{"CutShort", 1, 0, 0, 4, 1, "not the one it states"},
                      BadRequest{"LongerThanStated", 1, 0, 0, 4, -1, "not the one it states"},
                      BadRequest{"HeaderCutShort", 1, 0, 0, 4, 8, "cut short"}));

TEST(DecoderRequestTest, APictureLargerThanAPictureFileMayBeIsRefusedByItsHeader) {
  std::vector<uint8_t> header =
      EncodeDecoderRequest(DecoderOperation::kSvg, 0, 0, std::vector<uint8_t>(1, '<'));
  // Only the stated size changes; the vector still holds one picture byte. The refusal therefore
  // has to come from the header, before a reader takes in that many bytes.
  Poke(header, 20, static_cast<uint32_t>(kMaxPictureFileBytes + 1));
  std::string why;
  EXPECT_FALSE(DecoderRequestSize(header, why));
  EXPECT_THAT(why, HasSubstr("bytes of picture"));
}

}  // namespace
}  // namespace zel::ui
