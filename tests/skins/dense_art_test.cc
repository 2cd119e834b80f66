// The denser pictures committed beside each 1x skin piece and demo icon: real PNGs with an
// alpha channel, of the 1x size times their density, and the same silhouette as the 1x GIF.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tools/skin_art/transparent_pieces.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::string& relative) {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Which pixels of a 1x GIF are drawn; empty when giflib rejects the file.
struct Mask {
  int width = 0, height = 0;
  std::vector<bool> opaque;
};

struct Reader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int length) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  size_t n = std::min(static_cast<size_t>(length), reader->bytes.size() - reader->at);
  std::memcpy(out, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

Mask GifMask(const Bytes& bytes) {
  Mask mask;
  Reader reader{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadBytes, &error);
  if (gif == nullptr) return mask;
  if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
    const SavedImage& image = gif->SavedImages[0];
    GraphicsControlBlock control;
    int clear = DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK ? control.TransparentColor : -1;
    mask.width = image.ImageDesc.Width;
    mask.height = image.ImageDesc.Height;
    for (int i = 0; i < mask.width * mask.height; ++i) {
      mask.opaque.push_back(image.RasterBits[i] != clear);
    }
  }
  DGifCloseFile(gif, &error);
  return mask;
}

// A PNG as libpng reads it; width = 0 when it is no PNG.
struct Png {
  int width = 0, height = 0;
  bool has_alpha = false;  // the file itself stores an alpha channel
  bool eight_bit = false;
  std::vector<uint8_t> alpha;  // per pixel, after expansion to RGBA
};

Png ReadPng(const Bytes& bytes) {
  Png png;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return png;
  }
  png.has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.eight_bit = (image.format & PNG_FORMAT_FLAG_LINEAR) == 0;
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return png;
  png.width = static_cast<int>(image.width);
  png.height = static_cast<int>(image.height);
  for (size_t i = 3; i < rgba.size(); i += 4) png.alpha.push_back(rgba[i]);
  return png;
}

// Pixel edge of a 1x edge at a density, rounding halves up as the sizes do.
int Edge(int v, double density) { return static_cast<int>(std::floor(v * density + 0.5)); }

// How much of the dense picture covers 1x pixel (x, y), from 0 to 1.
double Coverage(const Png& png, int x, int y, double density) {
  double sum = 0;
  int n = 0;
  for (int py = Edge(y, density); py < Edge(y + 1, density) && py < png.height; ++py) {
    for (int px = Edge(x, density); px < Edge(x + 1, density) && px < png.width; ++px) {
      sum += png.alpha[static_cast<size_t>(py) * png.width + px] / 255.0;
      ++n;
    }
  }
  return n > 0 ? sum / n : 0;
}

// Whether a 1x pixel has a neighbour (of the eight) of the other kind, drawn or clear.
bool OnEdge(const Mask& mask, int x, int y) {
  const bool opaque = mask.opaque[static_cast<size_t>(y) * mask.width + x];
  for (int ny = std::max(0, y - 1); ny <= std::min(mask.height - 1, y + 1); ++ny) {
    for (int nx = std::max(0, x - 1); nx <= std::min(mask.width - 1, x + 1); ++nx) {
      if (mask.opaque[static_cast<size_t>(ny) * mask.width + nx] != opaque) return true;
    }
  }
  return false;
}

// Pixels of the 1x picture whose dense counterpart is mostly the other way (a drawn 1x pixel
// mostly clear, or a clear one mostly drawn); anti-aliased edges stay within the bounds. With
// `edges_may_round`, pixels along the silhouette's edge are not counted: at a density that is
// no whole number a 1x pixel falls on one or two pixels, and a one-pixel outline drawn there
// covers a varying share of it.
int SilhouetteMismatches(const Mask& mask, const Png& png, double density,
                         bool edges_may_round = false) {
  int mismatches = 0;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      double c = Coverage(png, x, y, density);
      bool opaque = mask.opaque[static_cast<size_t>(y) * mask.width + x];
      if (edges_may_round && OnEdge(mask, x, y)) continue;
      if (opaque ? c < 0.25 : c > 0.75) ++mismatches;
    }
  }
  return mismatches;
}

bool AllOpaque(const Png& png) {
  for (uint8_t a : png.alpha) {
    if (a != 255) return false;
  }
  return true;
}

bool HasSoftEdges(const Png& png) {
  for (uint8_t a : png.alpha) {
    if (a != 0 && a != 255) return true;
  }
  return false;
}

// "1.5", "2", "3": as the file names spell it.
std::string DensityName(double density) {
  return density == std::floor(density) ? std::to_string(static_cast<int>(density)) : "1.5";
}

std::string DensePath(const std::string& stem_1x, double density) {
  return stem_1x + "@" + DensityName(density) + "x.png";
}

const double kSkinDensities[] = {1.5, 2, 3};
const char* const kTypes[] = {"BLACK", "BLUE", "SILVER"};

struct DenseCase {
  std::string type;
  int id;
  double density;
};

void PrintTo(const DenseCase& c, std::ostream* os) {
  std::string density = DensityName(c.density);
  std::replace(density.begin(), density.end(), '.', '_');  // test names take no dots
  *os << c.type << "_" << c.id << "_at_" << density << "x";
}

std::vector<DenseCase> AllDenseSkins() {
  std::vector<DenseCase> cases;
  for (const char* type : kTypes) {
    for (int id = 101; id <= 141; ++id) {
      for (double density : kSkinDensities) cases.push_back({type, id, density});
    }
  }
  return cases;
}

class DenseSkinTest : public testing::TestWithParam<DenseCase> {};

TEST_P(DenseSkinTest, IsTheOneXPieceDrawnDenser) {
  const DenseCase& c = GetParam();
  std::string stem = "skins/art/" + c.type + "/" + std::to_string(c.id);
  Mask mask = GifMask(ReadFile(stem + ".gif"));
  ASSERT_GT(mask.width, 0) << stem << ".gif";
  Png png = ReadPng(ReadFile(DensePath(stem, c.density)));
  ASSERT_GT(png.width, 0) << DensePath(stem, c.density) << " is no PNG";
  EXPECT_TRUE(png.has_alpha);
  EXPECT_TRUE(png.eight_bit);
  EXPECT_EQ(png.width, std::lround(mask.width * c.density));
  EXPECT_EQ(png.height, std::lround(mask.height * c.density));
  if (zel::art::HasTransparency(c.id)) {
    EXPECT_TRUE(HasSoftEdges(png)) << "edges are on/off, as in a GIF";
    EXPECT_EQ(SilhouetteMismatches(mask, png, c.density), 0);
  } else {
    EXPECT_TRUE(AllOpaque(png)) << "the catalogue marks this piece opaque";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DenseSkinTest, testing::ValuesIn(AllDenseSkins()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

// The sets that share a 1x picture share its denser ones too, so the look stays alike.
struct SharedDenseCase {
  int id;
  std::vector<std::string> types;
};

void PrintTo(const SharedDenseCase& c, std::ostream* os) {
  *os << "Picture" << c.id << "_in_" << c.types.size() << "_sets";
}

class SharedDenseTest : public testing::TestWithParam<SharedDenseCase> {};

TEST_P(SharedDenseTest, IsByteIdenticalAcrossSetsAtEveryDensity) {
  const SharedDenseCase& c = GetParam();
  for (double density : kSkinDensities) {
    auto path = [&](const std::string& type) {
      return DensePath("skins/art/" + type + "/" + std::to_string(c.id), density);
    };
    Bytes first = ReadFile(path(c.types[0]));
    ASSERT_FALSE(first.empty()) << path(c.types[0]);
    for (size_t i = 1; i < c.types.size(); ++i) {
      EXPECT_EQ(ReadFile(path(c.types[i])), first) << path(c.types[i]);
    }
  }
}

const std::vector<std::string> kAllTypes = {"BLACK", "BLUE", "SILVER"};
const std::vector<std::string> kBlackAndSilver = {"BLACK", "SILVER"};

INSTANTIATE_TEST_SUITE_P(
    Catalogue, SharedDenseTest,
    testing::Values(SharedDenseCase{133, kBlackAndSilver}, SharedDenseCase{134, kBlackAndSilver},
                    SharedDenseCase{135, kAllTypes}, SharedDenseCase{136, kAllTypes},
                    SharedDenseCase{137, kAllTypes}, SharedDenseCase{138, kAllTypes},
                    SharedDenseCase{139, kAllTypes}, SharedDenseCase{140, kAllTypes}),
    [](const auto& info) { return testing::PrintToString(info.param); });

// An item of the demo's image list at one of its denser drawings.
struct IconItem {
  int item;
  double density;
};

void PrintTo(const IconItem& c, std::ostream* os) {
  std::string density = DensityName(c.density);
  std::replace(density.begin(), density.end(), '.', '_');
  *os << "Icon" << c.item << "_at_" << density << "x";
}

class DenseIconTest : public testing::TestWithParam<IconItem> {};

// Drawn at the density itself, not resampled from another: the outline of the 1x icon scaled,
// with smooth edges.
TEST_P(DenseIconTest, IsTheOneXIconAtItsDensityWithSmoothEdges) {
  const IconItem& c = GetParam();
  std::string stem = "host/icons/" + std::to_string(c.item);
  Mask mask = GifMask(ReadFile(stem + ".gif"));
  ASSERT_GT(mask.width, 0) << stem << ".gif";
  Png png = ReadPng(ReadFile(DensePath(stem, c.density)));
  ASSERT_GT(png.width, 0) << DensePath(stem, c.density) << " is no PNG";
  EXPECT_TRUE(png.has_alpha);
  EXPECT_EQ(png.width, std::lround(c.density * mask.width));
  EXPECT_EQ(png.height, std::lround(c.density * mask.height));
  EXPECT_EQ(png.alpha.front(), 0) << "the ground is clear";
  EXPECT_TRUE(HasSoftEdges(png));
  EXPECT_EQ(SilhouetteMismatches(mask, png, c.density, c.density != std::floor(c.density)), 0);
}

std::vector<IconItem> AllIcons() {
  std::vector<IconItem> items;
  for (int item = 1; item <= 11; ++item) {
    for (double density : kSkinDensities) items.push_back({item, density});
  }
  return items;
}

INSTANTIATE_TEST_SUITE_P(ImageList, DenseIconTest, testing::ValuesIn(AllIcons()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
