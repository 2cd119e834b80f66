// Captions built from the input, shaped, measured and drawn: long rows of marks, floods of
// distinct code points, bad bytes and line breaks in any mix.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/cases/byte_reader.h"
#include "fuzz/cases/cases.h"
#include "fuzz/cases/ribbon_watch.h"
#include "ui/data/geometry.h"
#include "ui/data/utf8.h"
#include "ui/render/framebuffer.h"
#include "ui/render/painter.h"
#include "ui/text/font.h"
#include "ui/text/font_face.h"
#include "ui/text/shaping_text.h"
#include "ui/text/text.h"
#include "ui/text/text_shaper.h"

namespace zel::fuzz {
namespace {

// Marks of every kind the shaper treats apart, and the joiners that stand between them.
constexpr char32_t kMarks[] = {0x0301, 0x0E31, 0x0E48, 0x064B, 0x05B0, 0x094D,
                               0x20DD, 0x034F, 0xFE0F, 0x200C, 0x200D, 0x00AD};
// Far more than any caption, short of what would make a run take minutes.
constexpr size_t kMaxCaptionBytes = 1 << 20;

// Any code point, surrogates included (they come out as bytes that decode to U+FFFD).
void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t CodePoint(ByteReader& in) { return static_cast<uint32_t>(in.Int32()) % 0x110000; }

// One piece of the caption per step: raw bytes, a repeated character, a row of marks, a line
// break, or a stretch of consecutive code points.
void AppendPiece(ByteReader& in, std::string& caption) {
  switch (in.Byte() % 5) {
    case 0:
      caption += in.String(64);
      break;
    case 1: {
      const char32_t cp = CodePoint(in);
      for (int n = in.Byte() + 1; n > 0; --n) Append(caption, cp);
      break;
    }
    case 2: {
      const char32_t mark = kMarks[in.Byte() % std::size(kMarks)];
      for (int n = static_cast<uint16_t>(in.Int16()); n > 0; --n) Append(caption, mark);
      break;
    }
    case 3:
      caption += "\r\n";
      break;
    default: {
      const char32_t first = CodePoint(in);
      const int count = (in.Byte() + 1) * 64;
      for (int i = 0; i < count; ++i) Append(caption, (first + i) % 0x110000);
      break;
    }
  }
}

std::string Encoded(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) Append(out, cp);
  return out;
}

void CheckShaped(const ui::ShapedText& shaped, std::string_view caption) {
  const std::vector<std::string_view> lines = ui::SplitLines(caption);
  if (shaped.lines.size() != lines.size()) throw InvariantBroken("a line went missing");
  size_t glyphs = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u32string text = ui::ShapingText(lines[i]);
    if (ui::ShapingText(Encoded(text)) != text) {
      throw InvariantBroken("the stream-safe form of a line changes when taken again");
    }
    for (const ui::ShapedGlyph& g : shaped.lines[i].glyphs) {
      if (g.face == nullptr || g.cluster >= text.size()) {
        throw InvariantBroken("a glyph names no face or a character past its line");
      }
    }
    glyphs += shaped.lines[i].glyphs.size();
  }
  if (glyphs != shaped.glyph_count) throw InvariantBroken("the glyph count is off");
}

void CheckMeasured(const ui::Font& font, std::string_view caption, const ui::ShapedText& shaped) {
  const ui::TextExtent extent = ui::SystemTextMeasurer().Measure(font, caption);
  if (extent.width != static_cast<float>(shaped.WidestPx()) * ui::kTwipsPerPixel) {
    throw InvariantBroken("the measured width is not the shaped one");
  }
}

// Drawn as a tooltip draws it, into a frame far smaller than the text.
void Draw(const ui::ShapedText& shaped) {
  ui::Framebuffer frame(120, 40);
  ui::Painter painter(frame);
  int baseline = shaped.face->AscenderPx();
  for (const ui::ShapedLine& line : shaped.lines) {
    painter.DrawTextLine(line, 2, baseline, 0xFF000000u);
    baseline += shaped.face->LineHeightPx();
  }
}

}  // namespace

void RunTextCase(std::span<const uint8_t> data) {
  ByteReader in(data);
  const ui::Font font{"Verdana", 9.75f, in.Bool()};
  std::string caption;
  while (!in.Empty() && caption.size() < kMaxCaptionBytes) AppendPiece(in, caption);
  const std::shared_ptr<const ui::ShapedText> shaped = ui::ShapeText(font, caption);
  CheckShaped(*shaped, caption);
  CheckMeasured(font, caption, *shaped);
  Draw(*shaped);
}

}  // namespace zel::fuzz
