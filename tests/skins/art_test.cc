// The committed skin art and demo icons against the catalogue, and the embedded copies
// against the committed files.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "skins/resources.h"
#include "tools/skin_art/transparent_pieces.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Kept in alphabetical order: AllSkins walks this list, and the test of the embedded listing
// compares against that walk, so a reordering here would fail it.
const char* const kTypes[] = {"BLACK", "BLUE", "SILVER"};

// A path that cannot be opened gives an empty vector, not an error. Two missing files would
// therefore compare equal, which is why the tests that compare bytes first assert that the file is
// not empty.
Bytes ReadFile(const std::string& relative) {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string SkinPath(const std::string& type, int id) {
  return "skins/art/" + type + "/" + std::to_string(id) + ".gif";
}

// What a decoder sees in a file; images = -1 when giflib rejects it.
struct GifFacts {
  std::string signature;
  int images = -1;
  int width = 0, height = 0;
  int colors = 0;             // entries of the colour table in force
  int transparent = -1;       // transparent colour index, -1 for none
  bool corner_clear = false;  // top-left pixel is the transparent colour
};

// A read position in bytes it does not own. giflib hands it back to the callback through UserData,
// so both it and the bytes must live until the decoder is closed.
struct Reader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

// giflib's input callback: copies up to `length` bytes and moves the position on. The copy is cut
// to what is left, so with 10 bytes remaining a request for 256 returns 10, and at the end 0. `at`
// stays within the size, which keeps the unsigned subtraction from wrapping.
int ReadBytes(GifFileType* gif, GifByteType* out, int length) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  size_t n = std::min(static_cast<size_t>(length), reader->bytes.size() - reader->at);
  std::memcpy(out, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

// Collects the facts by value, so a temporary from ReadFile can be passed: the span is not kept
// after the return. The signature is taken straight from the bytes before giflib sees them, and is
// filled in even for a file giflib then rejects.
GifFacts Decode(std::span<const uint8_t> bytes) {
  GifFacts facts;
  facts.signature.assign(bytes.begin(), bytes.begin() + std::min<size_t>(6, bytes.size()));
  Reader reader{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadBytes, &error);
  if (gif == nullptr) return facts;
  // A failed slurp leaves images at -1 and the sizes at 0, but still reaches the close below,
  // since the decoder was opened and has to be released.
  if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
    facts.images = gif->ImageCount;
    const SavedImage& image = gif->SavedImages[0];
    facts.width = image.ImageDesc.Width;
    facts.height = image.ImageDesc.Height;
    // An image's own colour table overrides the file's global one; either can be absent, and with
    // neither the count is 0.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    facts.colors = map ? map->ColorCount : 0;
    GraphicsControlBlock control;
    if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK) {
      facts.transparent = control.TransparentColor;
    }
    // RasterBits holds one colour index per pixel, so the transparent index is compared with it
    // directly, without going through the colour table.
    facts.corner_clear = facts.transparent >= 0 && image.RasterBits[0] == facts.transparent;
  }
  DGifCloseFile(gif, &error);
  return facts;
}

// The catalogue: pixel size by ID (which IDs carry a transparent colour is the generator's
// list).
std::pair<int, int> CatalogueSize(const std::string& type, int id) {
  // The ranges are tested upwards and each relies on the earlier ones having returned: 105 falls
  // through the first and stops at the second with 40 x 23. IDs outside 101 to 141 are not refused
  // (100 would give 7 x 142), so callers must stay in that range.
  if (id <= 103) return {id == 101 ? 11 : 7, 142};
  if (id <= 109) return {40, 23};
  if (id <= 112) return {49, 45};
  switch (id) {
    case 113:
      return {18, 26};
    case 114:
      return {13, 26};
    case 115:
    case 116:
      return {15, 26};
    case 117:
      return {22, 26};
    case 118:
    case 119:
    case 120:
      return {15, 14};
    case 121:
    case 124:
    case 125:
      return {4, 89};
    case 122:
    case 123:
    case 126:
      return {5, 89};
    case 127:
    case 129:
    case 130:
    case 132:
      return {10, 24};
    case 128:
      return {18, 24};
    case 131:
      return {37, 24};
    case 133:
    case 134:
      return {5, 4};
    case 136:
    case 139:
      return {49, 66};
    case 141:
      return type == "SILVER" ? std::pair{1, 1} : std::pair{499, 157};
    default:
      return {3, 66};  // 135, 137, 138, 140
  }
}

struct SkinCase {
  std::string type;
  int id;
};

// Three types by 41 IDs make 123 cases, type first and then ascending ID. The listing test relies
// on this order.
std::vector<SkinCase> AllSkins() {
  std::vector<SkinCase> cases;
  for (const char* type : kTypes) {
    for (int id = 101; id <= 141; ++id) cases.push_back({type, id});
  }
  return cases;
}

void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.type << "_" << c.id; }

// The printed form becomes the test's name, as in BLUE_141, so PrintTo must keep to letters,
// digits and underscores.
std::string SkinName(const testing::TestParamInfo<SkinCase>& info) {
  return ::testing::PrintToString(info.param);
}

class SkinPictureTest : public testing::TestWithParam<SkinCase> {};

TEST_P(SkinPictureTest, CommittedFileMatchesTheCatalogue) {
  const auto& [type, id] = GetParam();
  GifFacts facts = Decode(ReadFile(SkinPath(type, id)));
  EXPECT_EQ(facts.signature, "GIF89a");
  EXPECT_EQ(facts.images, 1);
  auto [width, height] = CatalogueSize(type, id);
  EXPECT_EQ(facts.width, width);
  EXPECT_EQ(facts.height, height);
  // Holds both ways: a transparent colour on a piece that should have none fails just as a missing
  // one does.
  EXPECT_EQ(facts.transparent >= 0, zel::art::HasTransparency(id));
}

TEST_P(SkinPictureTest, EmbeddedBytesEqualTheCommittedFile) {
  const auto& [type, id] = GetParam();
  Bytes file = ReadFile(SkinPath(type, id));
  ASSERT_FALSE(file.empty());
  std::span<const uint8_t> embedded = zel::skins::FindSkinResource(type, id);
  // The four-iterator form also compares lengths, so a truncated or padded copy fails rather than
  // matching on its common prefix.
  EXPECT_TRUE(std::equal(file.begin(), file.end(), embedded.begin(), embedded.end()));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SkinPictureTest, testing::ValuesIn(AllSkins()), SkinName);

// Compares whole ordered lists, so a missing, extra, repeated or misplaced entry fails.
TEST(EmbeddedSkinsTest, HoldsTheWholeCatalogueSortedByTypeThenId) {
  std::vector<std::tuple<std::string, int>> listed, expected;
  for (const auto& entry : zel::skins::EmbeddedSkins()) {
    listed.emplace_back(std::string(entry.type), entry.id);
  }
  for (const SkinCase& c : AllSkins()) expected.emplace_back(c.type, c.id);
  EXPECT_EQ(listed, expected);
}

// Pictures that must be the same file in several sets, so the pieces look alike everywhere.
struct SharedCase {
  int id;
  // The first entry is the reference for the others, so a list needs at least two to check
  // anything.
  std::vector<std::string> types;
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << "Picture" << c.id; }

class SharedPictureTest : public testing::TestWithParam<SharedCase> {};

TEST_P(SharedPictureTest, IsByteIdenticalAcrossSets) {
  const SharedCase& c = GetParam();
  Bytes first = ReadFile(SkinPath(c.types[0], c.id));
  ASSERT_FALSE(first.empty());
  for (size_t i = 1; i < c.types.size(); ++i) {
    EXPECT_EQ(ReadFile(SkinPath(c.types[i], c.id)), first) << c.types[i] << " vs " << c.types[0];
  }
}

const std::vector<std::string> kAllTypes = {"BLACK", "BLUE", "SILVER"};
const std::vector<std::string> kBlackAndSilver = {"BLACK", "SILVER"};

INSTANTIATE_TEST_SUITE_P(Catalogue, SharedPictureTest,
                         testing::Values(SharedCase{133, kBlackAndSilver},
                                         SharedCase{134, kBlackAndSilver},
                                         SharedCase{135, kAllTypes}, SharedCase{136, kAllTypes},
                                         SharedCase{137, kAllTypes}, SharedCase{138, kAllTypes},
                                         SharedCase{139, kAllTypes}, SharedCase{140, kAllTypes}),
                         [](const auto& info) { return std::to_string(info.param.id); });

struct MissingCase {
  std::string name;
  std::string type;
  int id;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingSkinTest : public testing::TestWithParam<MissingCase> {};

// The lookup must throw: if it returns instead, FAIL ends the test.
TEST_P(MissingSkinTest, RaisesResourceNotFoundNamingTypeAndId) {
  const MissingCase& c = GetParam();
  try {
    zel::skins::FindSkinResource(c.type, c.id);
    FAIL() << "no error for " << c.type << " " << c.id;
  } catch (const zel::ui::Error& e) {
    EXPECT_EQ(e.Number(), zel::ui::kErrResourceNotFound);
    EXPECT_EQ(e.Source(), "zel.skins");
    EXPECT_NE(e.Description().find(std::to_string(c.id)), std::string::npos) << e.Description();
    // The quotes matter for the EmptyType case: a search for an empty string succeeds in any text,
    // while a search for two adjacent quotes does not.
    EXPECT_NE(e.Description().find("\"" + c.type + "\""), std::string::npos) << e.Description();
  }
}

INSTANTIATE_TEST_SUITE_P(Lookup, MissingSkinTest,
                         testing::Values(MissingCase{"UnknownType", "GREEN", 101},
                                         MissingCase{"TypeIsCaseSensitive", "black", 101},
                                         MissingCase{"EmptyType", "", 101},
                                         MissingCase{"BelowTheRange", "BLACK", 100},
                                         MissingCase{"AboveTheRange", "SILVER", 142},
                                         MissingCase{"NegativeId", "BLUE", -101}),
                         [](const auto& info) { return info.param.name; });

struct IconCase {
  int item;
  int size;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << "Icon" << c.item; }

class IconFileTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconFileTest, IsASixteenColourPictogramOnATransparentGround) {
  const IconCase& c = GetParam();
  GifFacts facts = Decode(ReadFile("host/icons/" + std::to_string(c.item) + ".gif"));
  EXPECT_EQ(facts.signature, "GIF89a");
  EXPECT_EQ(facts.images, 1);
  EXPECT_EQ(facts.width, c.size);
  EXPECT_EQ(facts.height, c.size);
  // Counts the entries of the colour table, not the colours the pixels use.
  EXPECT_EQ(facts.colors, 16);
  EXPECT_TRUE(facts.corner_clear);
}

INSTANTIATE_TEST_SUITE_P(ImageList, IconFileTest,
                         testing::Values(IconCase{1, 32}, IconCase{2, 48}, IconCase{3, 48},
                                         IconCase{4, 24}, IconCase{5, 24}, IconCase{6, 24},
                                         IconCase{7, 32}, IconCase{8, 48}, IconCase{9, 48},
                                         IconCase{10, 24}, IconCase{11, 24}),
                         [](const auto& info) { return std::to_string(info.param.item); });

}  // namespace
