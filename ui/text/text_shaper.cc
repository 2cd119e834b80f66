#include "ui/text/text_shaper.h"

#include <hb.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "ui/text/face_chooser.h"
#include "ui/text/font_face.h"
#include "ui/text/font_text_key.h"
#include "ui/text/shaping_text.h"
#include "ui/text/text.h"
#include "ui/text/text_bidi.h"

namespace zel::ui {
namespace {

// As for measurements: past this many distinct captions the cache starts afresh, and longer
// texts are shaped every time.
constexpr size_t kMaxCacheEntries = 4096;
constexpr size_t kMaxCachedTextBytes = 1024;

// A stretch of a line shaped in one go: one face, one script, one direction.
struct Run {
  size_t start = 0;
  size_t end = 0;
  FontFace* face = nullptr;
  hb_script_t script = HB_SCRIPT_COMMON;
  uint8_t level = 0;
  uint32_t visual_key = 0;  // where its leftmost character is displayed
};

// One HarfBuzz buffer per thread, kept between captions to spare its allocations.
class ThreadBuffer {
 public:
  ThreadBuffer() : buffer_(hb_buffer_create()) {}
  ~ThreadBuffer() { hb_buffer_destroy(buffer_); }
  ThreadBuffer(const ThreadBuffer&) = delete;
  ThreadBuffer& operator=(const ThreadBuffer&) = delete;
  hb_buffer_t* Get() {
    hb_buffer_clear_contents(buffer_);
    return buffer_;
  }

 private:
  hb_buffer_t* buffer_;
};

bool IsNeutralScript(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// A new run starts where the face, the level or a real script changes. Spaces, digits and
// marks belong to no script of their own and go with the run they stand in, and a run that
// began with them takes the first real script that follows.
bool Continues(Run& run, FontFace* face, uint8_t level, hb_script_t script) {
  if (run.face != face || run.level != level) return false;
  if (IsNeutralScript(script) || script == run.script) return true;
  if (!IsNeutralScript(run.script)) return false;
  run.script = script;
  return true;
}

std::vector<Run> RunsOf(std::u32string_view line, FaceChooser& faces) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  const BidiLine bidi = AnalyzeBidi(line);
  std::vector<Run> runs;
  faces.StartLine();
  for (size_t i = 0; i < line.size(); ++i) {
    FontFace* face = faces.For(line[i]);
    const hb_script_t script = hb_unicode_script(unicode, line[i]);
    const uint8_t level = bidi.Reordered() ? bidi.levels[i] : 0;
    const uint32_t visual = bidi.Reordered() ? bidi.visual_position[i] : static_cast<uint32_t>(i);
    if (runs.empty() || !Continues(runs.back(), face, level, script)) {
      runs.push_back({i, i, face, script, level, visual});
    }
    runs.back().end = i + 1;
    runs.back().visual_key = std::min(runs.back().visual_key, visual);
  }
  if (bidi.Reordered()) {
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.visual_key < b.visual_key; });
  }
  return runs;
}

// Shapes one run with the whole line as context (Arabic joins across a change of face) and
// appends its glyphs at the pen.
void ShapeRun(std::u32string_view line, const Run& run, hb_buffer_t* buffer, int64_t& pen_64,
              ShapedLine& out) {
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(line.data()),
                      static_cast<int>(line.size()), static_cast<unsigned>(run.start),
                      static_cast<int>(run.end - run.start));
  hb_buffer_set_direction(buffer, run.level % 2 != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, run.script);
  hb_shape(run.face->ShapingFont(), buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  for (unsigned i = 0; i < count; ++i) {
    out.glyphs.push_back({run.face, info[i].codepoint, info[i].cluster,
                          static_cast<int32_t>(pen_64 + pos[i].x_offset), pos[i].y_offset});
    pen_64 += pos[i].x_advance;
  }
}

ShapedLine ShapeLine(std::string_view utf8_line, FaceChooser& faces) {
  static thread_local ThreadBuffer buffer;
  const std::u32string line = ShapingText(utf8_line);
  ShapedLine out;
  out.glyphs.reserve(line.size());
  int64_t pen_64 = 0;
  for (const Run& run : RunsOf(line, faces)) ShapeRun(line, run, buffer.Get(), pen_64, out);
  out.width_px = static_cast<int>((pen_64 + 32) >> 6);
  return out;
}

std::shared_ptr<const ShapedText> Shape(const Font& font, std::string_view utf8) {
  auto text = std::make_shared<ShapedText>();
  text->face = &FontFace::For(font);
  const std::vector<std::string_view> lines = SplitLines(utf8);
  text->lines.reserve(lines.size());
  FaceChooser faces(*text->face, font);
  for (std::string_view line : lines) {
    text->lines.push_back(ShapeLine(line, faces));
    const FontFace* last = nullptr;  // glyphs come in runs of one face
    for (const ShapedGlyph& g : text->lines.back().glyphs) {
      if (g.face != last &&
          std::find(text->faces.begin(), text->faces.end(), g.face) == text->faces.end()) {
        text->faces.push_back(g.face);
      }
      last = g.face;
    }
    text->glyph_count += text->lines.back().glyphs.size();
  }
  return text;
}

class ShapeCache {
 public:
  std::shared_ptr<const ShapedText> For(const Font& font, std::string_view utf8) {
    {
      std::lock_guard lock(mutex_);
      if (auto it = cache_.find(FontTextProbe{font, utf8}); it != cache_.end()) return it->second;
    }
    // Shaped outside the lock: faces have their own, and fallback resolution may be slow.
    std::shared_ptr<const ShapedText> shaped = Shape(font, utf8);
    if (utf8.size() <= kMaxCachedTextBytes) {
      std::lock_guard lock(mutex_);
      if (cache_.size() >= kMaxCacheEntries) cache_.clear();
      cache_.emplace(KeyOf(font, utf8), shaped);
    }
    return shaped;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<FontTextKey, std::shared_ptr<const ShapedText>, FontTextHash, FontTextEqual>
      cache_;
};

}  // namespace

int ShapedText::WidestPx() const {
  int widest = 0;
  for (const ShapedLine& line : lines) widest = std::max(widest, line.width_px);
  return widest;
}

std::shared_ptr<const ShapedText> ShapeText(const Font& font, std::string_view utf8) {
  // Never destroyed, like the faces the shaped texts point to.
  static ShapeCache* cache = new ShapeCache;
  return cache->For(font, utf8);
}

}  // namespace zel::ui
