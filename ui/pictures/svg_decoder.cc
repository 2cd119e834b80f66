// DecodeSvg: an SVG drawing through librsvg, kept as a vector and rasterised for each density
// a surface asks for. The drawing may not reach outside itself (no external files, images,
// style sheets or entities), and making pixels of it has a time limit.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_decoders.h"
#include "ui/pictures/picture_limits.h"
#include "ui/pictures/svg_library.h"

namespace zel::ui {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw Error(kErrInvalidPicture, kToolkitSource, std::string(name) + ": " + std::string(reason));
}

size_t SkipSpaces(std::string_view text, size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' ||
                             text[i] == '\n' || text[i] == '"' || text[i] == '\'')) {
    ++i;
  }
  return i;
}

// Inline data the SVG library decodes as a raster picture. Anything else inline (above all a
// nested SVG, which the library would parse without this scan) is refused like a file.
bool RasterData(std::string_view data) {
  static constexpr std::string_view kRasterTypes[] = {"image/png", "image/jpeg", "image/jpg",
                                                      "image/gif"};
  for (std::string_view type : kRasterTypes) {
    if (data.size() <= type.size()) continue;
    const char after = data[type.size()];
    if ((after == ';' || after == ',') &&
        std::equal(type.begin(), type.end(), data.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        })) {
      return true;
    }
  }
  return false;
}

bool Internal(std::string_view text, size_t i) {
  const std::string_view rest = text.substr(std::min(i, text.size()));
  if (rest.starts_with('#')) return true;
  return rest.starts_with("data:") && RasterData(rest.substr(5));
}

// Every reference an SVG can make: href attributes (images, uses, XInclude), url() in styles
// and attributes, style sheet imports, and entity declarations. Only references into the
// document itself or to an inline raster picture pass. Text that merely looks like one fails too,
// which costs nothing a drawing needs.
std::optional<std::string> ExternalReference(std::string_view text) {
  // The scan reads the text as UTF-8. In UTF-16 or UTF-32 every name would slip past it, so
  // such a file is refused; a NUL byte never occurs in UTF-8 text.
  if (text.find('\0') != std::string_view::npos) return "text that is not UTF-8";
  for (size_t at = text.find("href"); at != std::string_view::npos;
       at = text.find("href", at + 4)) {
    size_t i = at + 4;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    if (i >= text.size() || text[i] != '=') continue;
    if (!Internal(text, SkipSpaces(text, i + 1))) return "an href to outside the drawing";
  }
  for (size_t at = text.find("url("); at != std::string_view::npos;
       at = text.find("url(", at + 4)) {
    if (!Internal(text, SkipSpaces(text, at + 4))) return "a url() to outside the drawing";
  }
  if (text.find("@import") != std::string_view::npos) return "a style sheet import";
  if (text.find("<!ENTITY") != std::string_view::npos) return "an entity declaration";
  return std::nullopt;
}

// librsvg aborts the whole program (a panic across its C interface) on some convolution
// filters: one whose kernel lists 400 numbers or more, unless its order is exactly 400 cells.
// A name cannot be written with character references, so finding it in the text is enough;
// icons lose nothing they use.
std::optional<std::string> FilterThatAborts(std::string_view text) {
  if (text.find("feConvolveMatrix") != std::string_view::npos) return "a convolution filter";
  return std::nullopt;
}

struct HandleDeleter {
  void operator()(RsvgHandle* handle) const { Svg(kMemoryName).ObjectUnref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Cairo's premultiplied native-endian ARGB into the picture's straight 0xAABBGGRR.
uint32_t Straight(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0) return 0;
  auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * 255 + a / 2) / a; };
  return a << 24 | std::min(channel(0), 255u) << 16 | std::min(channel(8), 255u) << 8 |
         std::min(channel(16), 255u);
}

class SvgArt final : public VectorArt {
 public:
  SvgArt(Handle handle, std::string name) : state_(std::make_shared<State>()), name_(name) {
    state_->handle = std::move(handle);
  }

  PicturePtr Rasterize(int width, int height) const override;

 private:
  // Shared with a drawing that ran past its time: it finishes on its own and frees this.
  struct State {
    std::mutex drawing;  // librsvg handles draw one at a time
    Handle handle;
  };
  struct Outcome {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool done = false;
    std::vector<uint32_t> rgba;
    std::string failure;
  };

  static void Draw(State& state, int width, int height, Outcome& outcome);

  std::shared_ptr<State> state_;
  std::string name_;
};

void SvgArt::Draw(State& state, int width, int height, Outcome& outcome) {
  std::lock_guard drawing(state.drawing);
  const SvgLibrary& svg = Svg(kMemoryName);
  cairo_surface_t* surface = svg.ImageSurfaceCreate(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = svg.Create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  const bool drawn = svg.HandleRenderDocument(state.handle.get(), cr, &viewport, &error);
  svg.Destroy(cr);
  svg.SurfaceFlush(surface);
  std::vector<uint32_t> rgba;
  std::string failure;
  if (drawn && svg.SurfaceStatus(surface) == CAIRO_STATUS_SUCCESS) {
    rgba.resize(static_cast<size_t>(width) * height);
    const unsigned char* data = svg.ImageSurfaceGetData(surface);
    const int stride = svg.ImageSurfaceGetStride(surface);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < width; ++x) rgba[static_cast<size_t>(y) * width + x] = Straight(row[x]);
    }
  } else {
    failure = error != nullptr ? error->message : "the drawing could not be rendered";
  }
  if (error != nullptr) svg.ErrorFree(error);
  svg.SurfaceDestroy(surface);
  std::lock_guard lock(outcome.mutex);
  outcome.rgba = std::move(rgba);
  outcome.failure = std::move(failure);
  outcome.done = true;
  outcome.done_cv.notify_all();
}

// librsvg cannot be interrupted, so the drawing runs on a thread of its own and is given up
// on, not waited for, once it runs past the limit.
PicturePtr SvgArt::Rasterize(int width, int height) const {
  CheckPictureSize(width, height, name_);
  auto outcome = std::make_shared<Outcome>();
  std::thread([state = state_, outcome, width, height] {
    Draw(*state, width, height, *outcome);
  }).detach();
  std::unique_lock lock(outcome->mutex);
  if (!outcome->done_cv.wait_for(lock, std::chrono::milliseconds(kSvgTimeLimitMs),
                                 [&] { return outcome->done; })) {
    Fail(name_,
         "the drawing takes longer than " + std::to_string(kSvgTimeLimitMs) + " ms to render");
  }
  if (!outcome->failure.empty()) Fail(name_, outcome->failure);
  return std::make_shared<const Picture>(width, height, std::move(outcome->rgba));
}

Handle Parse(std::span<const uint8_t> bytes, std::string_view name) {
  const SvgLibrary& svg = Svg(name);
  GInputStream* stream = svg.MemoryInputStreamNewFromData(bytes.data(), bytes.size(), nullptr);
  GError* error = nullptr;
  // No base file: librsvg then resolves no relative reference either.
  RsvgHandle* handle =
      svg.HandleNewFromStreamSync(stream, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  svg.ObjectUnref(stream);
  if (handle == nullptr) {
    const std::string reason = error != nullptr ? error->message : "unreadable";
    if (error != nullptr) svg.ErrorFree(error);
    Fail(name, "not a readable SVG file: " + reason);
  }
  svg.HandleSetDpi(handle, 96);
  return Handle(handle);
}

}  // namespace

PicturePtr DecodeSvgNamed(std::span<const uint8_t> bytes, std::string_view name) {
  if (bytes.empty()) Fail(name, "no data (empty file)");
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (std::optional<std::string> reference = ExternalReference(text)) {
    Fail(name, "the SVG is refused: it holds " + *reference);
  }
  if (std::optional<std::string> filter = FilterThatAborts(text)) {
    Fail(name,
         "the SVG is refused: it holds " + *filter + ", which the SVG library cannot draw safely");
  }
  Handle handle = Parse(bytes, name);
  double w = 0, h = 0;
  if (!Svg(name).HandleGetIntrinsicSizeInPixels(handle.get(), &w, &h) || !(w > 0) || !(h > 0) ||
      w > kMaxPictureSide || h > kMaxPictureSide) {
    Fail(name, "the SVG states no usable width and height");
  }
  const int width = std::max(1, static_cast<int>(std::lround(w)));
  const int height = std::max(1, static_cast<int>(std::lround(h)));
  auto art = std::make_shared<const SvgArt>(std::move(handle), std::string(name));
  PicturePtr one = art->Rasterize(width, height);
  std::vector<uint32_t> rgba = one->Pixels();
  return std::make_shared<const Picture>(width, height, std::move(rgba), std::move(art));
}

PicturePtr DecodeSvg(std::span<const uint8_t> bytes) { return DecodeSvgNamed(bytes, kMemoryName); }

}  // namespace zel::ui
