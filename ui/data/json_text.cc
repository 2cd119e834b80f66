#include "ui/data/json_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ui/data/echo_text.h"
#include "ui/data/utf8.h"

namespace zel::ui {
namespace {

using Json = nlohmann::json;

// Builds nothing: counts the depth and keeps the first problem.
class Checker : public nlohmann::json_sax<Json> {
 public:
  explicit Checker(std::string_view text) : text_(text) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    // The library's text repeats the position and ends with the bytes it last read, which
    // may be huge: only its reason is kept.
    std::string reason = error.what();
    if (size_t colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    if (size_t last = reason.find("; last read"); last != std::string::npos) reason.erase(last);
    const size_t at = position == 0 ? 0 : std::min(position - 1, text_.size());
    problem_ = "not valid JSON at " + LineAndColumn(text_, at) + ": " + reason;
    return false;
  }

  // Where the parser stands is not told to a SAX handler, so the deep spot is found by
  // counting brackets outside strings.
  void NoteTooDeep() {
    bool in_string = false;
    int depth = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (in_string) {
        if (c == '\\')
          ++i;
        else if (c == '"')
          in_string = false;
      } else if (c == '"') {
        in_string = true;
      } else if ((c == '[' || c == '{') && ++depth > kMaxJsonDepth) {
        problem_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " +
                   LineAndColumn(text_, i);
        return;
      } else if (c == ']' || c == '}') {
        --depth;
      }
    }
  }

  bool too_deep = false;
  std::optional<std::string> problem_;

 private:
  bool Enter() {
    if (++depth_ <= kMaxJsonDepth) return true;
    too_deep = true;
    return false;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  std::string_view text_;
  int depth_ = 0;
};

}  // namespace

std::optional<std::string> JsonTextProblem(std::string_view text) {
  Checker checker(text);
  const bool valid = Json::sax_parse(text, &checker);
  if (checker.too_deep) checker.NoteTooDeep();
  if (!valid && !checker.problem_) checker.problem_ = "not valid JSON";
  return checker.problem_;
}

std::string LineAndColumn(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  const size_t line_start = before.rfind('\n');
  const size_t column = line_start == std::string_view::npos ? offset + 1 : offset - line_start;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string EchoText(std::string_view text) {
  constexpr size_t kKept = 40;
  // Cut first, then cleaned, so that a character split by the cut is replaced too.
  const std::string kept = SanitizeUtf8(text.substr(0, kKept));
  std::string out;
  for (char32_t codepoint : DecodeUtf8(kept)) {
    if (IsControlCharacter(codepoint)) {
      AppendByteEscape(codepoint, out);
    } else {
      AppendUtf8(codepoint, out);
    }
  }
  if (text.size() > kKept) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace zel::ui
