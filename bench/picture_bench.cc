// Decoding speed of an icon-sized GIF, the kind every skin and button loads.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/pictures/picture.h"
#include "ui/platform/system_calls.h"

namespace {

// The giflib write callback: UserData is the vector given to EGifOpen, and any return other than
// the full length counts as a write error.
int Append(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

// A 32 x 32 picture in 16 colours with a transparent corner: about 550 bytes, like an icon.
std::vector<uint8_t> IconGif() {
  constexpr int kSide = 32;
  std::vector<uint8_t> bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, Append, &error);
  ColorMapObject* map = GifMakeMapObject(16, nullptr);
  for (int i = 0; i < 16; ++i) {
    map->Colors[i] =
        GifColorType{static_cast<GifByteType>(i * 16), static_cast<GifByteType>(255 - i * 16), 128};
  }
  // True selects GIF89a, the version that has the graphics control extension written below.
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, kSide, kSide, 8, 0, map) != GIF_ERROR;
  // The last field makes colour index 0 transparent. The extension applies to the image that
  // follows it, so it is written before the image descriptor.
  GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, 0};
  GifByteType extension[4];
  EGifGCBToExtension(&gcb, extension);
  ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_ERROR;
  ok = ok && EGifPutImageDesc(gif, 0, 0, kSide, kSide, false, nullptr) != GIF_ERROR;
  std::vector<GifPixelType> line(kSide);
  for (int y = 0; y < kSide && ok; ++y) {
    // Index 0 fills the 21 pixels where x + y < 6. Elsewhere the result stays within the 16
    // colours: x = 10, y = 3 gives (70 + 39 + 10) / 2 % 16 = 11.
    for (int x = 0; x < kSide; ++x) line[x] = x + y < 6 ? 0 : (x * 7 + y * 13 + x * y / 3) / 2 % 16;
    ok = EGifPutLine(gif, line.data(), kSide) != GIF_ERROR;
  }
  // Closing writes the trailer through Append and frees gif, so it precedes the return. The screen
  // descriptor took a copy of map, which is freed separately, and the throw waits until both are
  // released.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  if (!ok) throw std::runtime_error("cannot encode the benchmark icon");
  return bytes;
}

void BM_DecodeGif(benchmark::State& state) {
  const std::vector<uint8_t> gif = IconGif();
  for (auto _ : state) benchmark::DoNotOptimize(zel::ui::DecodeGif(gif));
  state.counters["gif_bytes"] = static_cast<double>(gif.size());
}
BENCHMARK(BM_DecodeGif);

void BM_LoadPicture(benchmark::State& state) {
  const std::vector<uint8_t> gif = IconGif();
  zel::platform::SystemCalls calls;
  std::string path = (std::filesystem::temp_directory_path() / "zel_bench_XXXXXX").string();
  const zel::platform::FileHandle file = calls.MakeTemp(path);
  if (!file.IsOpen()) return state.SkipWithError("temporary file");
  calls.Close(file);
  // The unnamed stream is destroyed at the end of this statement, so the data is flushed and the
  // file closed before the first load.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(gif.data()), static_cast<std::streamsize>(gif.size()));
  for (auto _ : state) benchmark::DoNotOptimize(zel::ui::LoadPicture(path));
  std::remove(path.c_str());
  state.counters["gif_bytes"] = static_cast<double>(gif.size());
}
BENCHMARK(BM_LoadPicture);

}  // namespace
