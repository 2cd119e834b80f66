// What a theme costs: the loader's way through temporary files, against the same file work
// done directly on the system calls and giflib, and against decoding from memory.
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "skins/catalogue.h"
#include "skins/resource_picture.h"
#include "skins/resources.h"
#include "skins/theme.h"
#include "ui/element_family.h"
#include "ui/image_element.h"
#include "ui/label_element.h"
#include "ui/picture.h"
#include "ui/user_control.h"

namespace {

using zel::skins::kSkinTargets;
using zel::skins::SkinTarget;

constexpr std::string_view kType = "BLUE";

// Just the families a theme dresses.
class ThemedControl : public zel::ui::UserControl {
 public:
  ThemedControl() {
    for (const SkinTarget& target : kSkinTargets) {
      images_.push_back(std::make_unique<zel::ui::ImageFamily>(GetSurface(), target.family));
    }
    labels_.push_back(std::make_unique<zel::ui::LabelFamily>(GetSurface(), "Cat_Caption"));
    labels_.push_back(std::make_unique<zel::ui::LabelFamily>(GetSurface(), "Button_Caption"));
  }

 private:
  std::vector<std::unique_ptr<zel::ui::ImageFamily>> images_;
  std::vector<std::unique_ptr<zel::ui::LabelFamily>> labels_;
};

std::string TempTemplate() {
  const char* dir = getenv("TMPDIR");
  return std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/LRPXXXXXX";
}

void BM_LoadSkinPicture(benchmark::State& state) {
  zel::skins::ResourcePictureLoader loader;
  for (auto _ : state) benchmark::DoNotOptimize(loader.LoadSkinPicture(139, kType));
}
BENCHMARK(BM_LoadSkinPicture)->Unit(benchmark::kMicrosecond);

void BM_ThemeApply(benchmark::State& state) {
  zel::skins::ResourcePictureLoader loader;
  ThemedControl control;
  zel::skins::TabColors tab_colors;
  for (auto _ : state) zel::skins::ApplyTheme(control, tab_colors, zel::skins::kThemeBlue, loader);
}
BENCHMARK(BM_ThemeApply)->Unit(benchmark::kMicrosecond);

// The least the file detour can cost: the same 26 files made, read and removed with nothing
// of ours in between.
void BM_ThemeFloor(benchmark::State& state) {
  for (auto _ : state) {
    for (const SkinTarget& target : kSkinTargets) {
      std::span<const uint8_t> bytes = zel::skins::FindSkinResource(kType, target.id);
      std::string path = TempTemplate();
      int fd = mkstemp(path.data());
      if (fd < 0) return state.SkipWithError("temporary file");
      bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
      close(fd);
      int error = 0;
      GifFileType* gif = written ? DGifOpenFileName(path.c_str(), &error) : nullptr;
      if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
        if (gif != nullptr) DGifCloseFile(gif, &error);
        unlink(path.c_str());
        return state.SkipWithError("decode");
      }
      benchmark::DoNotOptimize(gif->SavedImages);
      DGifCloseFile(gif, &error);
      unlink(path.c_str());
    }
  }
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
