// Draws the skin sets and the demo icons: each picture as a 1x GIF file, and beside it the
// same picture drawn at the denser densities as PNG files with an alpha channel
// (ID@1.5x.png, ID@2x.png, ...); the dark scheme's pieces the same way in a folder of their own:
//   zel_skin_art_gen --skins DIR --dark DIR --icons DIR [--preview FILE.png]
// The output depends on nothing but this program, so the committed files can be checked
// against a fresh run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>

#include "skins/catalogue.h"
#include "tools/skin_art/canvas_png.h"
#include "tools/skin_art/gif_writer.h"
#include "tools/skin_art/grid.h"
#include "tools/skin_art/icon_art.h"
#include "tools/skin_art/preview.h"
#include "tools/skin_art/skin_art.h"
#include "tools/skin_art/theme.h"
#include "tools/skin_art/transparent_pieces.h"

namespace {

namespace art = zel::art;
namespace fs = std::filesystem;

// "@1.5x", "@2x": the suffix a denser picture's file name carries before its extension.
std::string DensitySuffix(double density) {
  char text[16];
  std::snprintf(text, sizeof text, "@%gx", density);
  return text;
}

void WriteSkin(const fs::path& dir, const art::Theme& theme, int id) {
  std::string stem = std::to_string(id);
  art::GifOptions options;
  options.transparent = art::HasTransparency(id);
  art::WriteFile(dir / theme.name / (stem + ".gif"),
                 art::EncodeGif(art::DrawSkinPicture(theme, id), options));
  for (double density : art::kDensities) {
    if (density == 1.0) continue;
    art::WriteCanvasPng(art::DrawSkinPicture(theme, id, art::Grid(density)),
                        dir / theme.name / (stem + DensitySuffix(density) + ".png"));
  }
}

void WriteSkins(const fs::path& dir) {
  for (const art::Theme& theme : art::Themes()) {
    for (int id = art::kFirstSkinId; id <= art::kLastSkinId; ++id) WriteSkin(dir, theme, id);
  }
}

// Only the pieces a ribbon dresses its elements with: the dark scheme has no spare pieces and
// no background picture of its own.
void WriteDarkSkins(const fs::path& dir) {
  for (const art::Theme& theme : art::DarkThemes()) {
    for (const zel::skins::SkinTarget& target : zel::skins::kSkinTargets) {
      WriteSkin(dir, theme, target.id);
    }
  }
}

void WriteIcons(const fs::path& dir) {
  for (int item = 1; item <= art::kIconCount; ++item) {
    art::Icon icon = art::DrawIcon(item);
    art::GifOptions options;
    options.transparent = true;
    options.palette = icon.palette;
    options.palette_size = art::kIconColors;
    std::string stem = std::to_string(item);
    art::WriteFile(dir / (stem + ".gif"), art::EncodeGif(icon.canvas, options));
    for (double density : art::kIconDensities) {
      art::WriteCanvasPng(art::DrawIcon(item, density).canvas,
                          dir / (stem + DensitySuffix(density) + ".png"));
    }
  }
}

std::map<std::string, std::string> ParseArgs(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  if (argc % 2 == 0) throw std::invalid_argument(std::string("no value for ") + argv[argc - 1]);
  for (const auto& [key, value] : args) {
    if (key != "--skins" && key != "--dark" && key != "--icons" && key != "--preview") {
      throw std::invalid_argument("unknown option " + key);
    }
  }
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    auto args = ParseArgs(argc, argv);
    if (args.empty()) {
      std::fprintf(stderr, "usage: %s --skins DIR --dark DIR --icons DIR [--preview FILE.png]\n",
                   argv[0]);
      return 2;
    }
    if (args.count("--skins")) WriteSkins(args["--skins"]);
    if (args.count("--dark")) WriteDarkSkins(args["--dark"]);
    if (args.count("--icons")) WriteIcons(args["--icons"]);
    if (args.count("--preview")) art::WritePreview(args["--preview"]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
