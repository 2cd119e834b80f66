// What a theme costs: the loader's way through temporary files, against the same file work
// done directly on the system calls and giflib, and against decoding from memory.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <string>

#include "ribbon/zel_ribbon.h"
#include "skins/catalogue.h"
#include "skins/resource_picture.h"
#include "skins/resources.h"
#include "ui/pictures/picture.h"
#include "ui/platform/file_handle.h"
#include "ui/platform/system_calls.h"

namespace {

using zel::skins::kSkinTargets;
using zel::skins::SkinTarget;

constexpr std::string_view kType = "BLUE";

std::string TempTemplate(zel::platform::SystemCalls& calls) {
  return calls.TempDir().value_or("/tmp") + "/LRPXXXXXX";
}

void BM_LoadSkinPicture(benchmark::State& state) {
  zel::skins::ResourcePictureLoader loader;
  for (auto _ : state) benchmark::DoNotOptimize(loader.LoadSkinPicture(139, kType));
}
BENCHMARK(BM_LoadSkinPicture)->Unit(benchmark::kMicrosecond);

// The ribbon's Theme assignment: 26 pictures through temporary files onto its templates.
void BM_ThemeApply(benchmark::State& state) {
  zel::ZelRibbon ribbon;
  for (auto _ : state) ribbon.SetTheme(zel::skins::kThemeBlue);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSkinTargets.size()));
}
BENCHMARK(BM_ThemeApply)->Unit(benchmark::kMicrosecond);

// Light to dark and back on a ribbon whose theme is applied: after the first time each
// scheme's pictures are kept, so a switch sets colours, tones and pictures and loads nothing.
void BM_ColorSchemeApply(benchmark::State& state) {
  zel::ZelRibbon ribbon;
  ribbon.SetTheme(zel::skins::kThemeBlue);
  for (auto _ : state) {
    ribbon.SetColorScheme(zel::ColorScheme::kDark);
    ribbon.SetColorScheme(zel::ColorScheme::kLight);
  }
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(kSkinTargets.size()));
}
BENCHMARK(BM_ColorSchemeApply)->Unit(benchmark::kMicrosecond);

// The least the file detour can cost: the same 26 files made, read and removed with nothing
// of ours in between but the system calls themselves.
void BM_ThemeFloor(benchmark::State& state) {
  zel::platform::SystemCalls calls;
  for (auto _ : state) {
    for (const SkinTarget& target : kSkinTargets) {
      std::span<const uint8_t> bytes = zel::skins::FindSkinResource(kType, target.id);
      std::string path = TempTemplate(calls);
      const zel::platform::FileHandle file = calls.MakeTemp(path);
      if (!file.IsOpen()) return state.SkipWithError("temporary file");
      const bool written =
          calls.Write(file, bytes.data(), bytes.size()) == static_cast<int64_t>(bytes.size());
      calls.Close(file);
      int error = 0;
      GifFileType* gif = written ? DGifOpenFileName(path.c_str(), &error) : nullptr;
      if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
        if (gif != nullptr) DGifCloseFile(gif, &error);
        calls.Unlink(path);
        return state.SkipWithError("decode");
      }
      benchmark::DoNotOptimize(gif->SavedImages);
      DGifCloseFile(gif, &error);
      calls.Unlink(path);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSkinTargets.size()));
}
BENCHMARK(BM_ThemeFloor)->Unit(benchmark::kMicrosecond);

void BM_ThemeDecodeMemory(benchmark::State& state) {
  for (auto _ : state) {
    for (const SkinTarget& target : kSkinTargets) {
      benchmark::DoNotOptimize(zel::ui::DecodeGif(zel::skins::FindSkinResource(kType, target.id)));
    }
  }
}
BENCHMARK(BM_ThemeDecodeMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadBackground(benchmark::State& state) {
  zel::skins::ResourcePictureLoader loader;
  for (auto _ : state) benchmark::DoNotOptimize(loader.LoadBackground(zel::skins::kThemeBlack));
}
BENCHMARK(BM_LoadBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
