/*
 * Checks a bag of named values that stores only what differs from the default given with each
 * write, then its JSON text, then its files. SavedControl builds the sample bag that the JSON and
 * file tests share, so a change to it shows up in several expectations. Failures are expected as
 * Error exceptions and are told apart by number, with parts of the description checked where the
 * text matters. The file tests each work in a directory of their own and also look at what a
 * failed save leaves behind.
 */
#include "ui/data/property_bag.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/platform/test_calls.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::ui {
namespace {

namespace fs = std::filesystem;

// ---- Write against a default ------------------------------------------------------------

struct DefaultCase {
  std::string name;
  Variant value;
  Variant default_value;
  bool stored;
};

void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class PropertyDefaultTest : public testing::TestWithParam<DefaultCase> {};

// Reads back with the same default as was written against, so a dropped value still reads as
// something equal to it.
TEST_P(PropertyDefaultTest, StoresOnlyWhatDiffersFromTheDefault) {
  const DefaultCase& c = GetParam();
  PropertyBag bag;
  bag.Write("Key", c.value, c.default_value);
  EXPECT_EQ(bag.Contains("Key"), c.stored);
  EXPECT_EQ(bag.Read("Key", c.default_value), c.stored ? c.value : c.default_value);
}

// Numbers compare by amount across integer, double and colour: 0x464646 is 4605510. Booleans and
// strings equal only their own kind, so true differs from -1 and "1" from 1. The last case is 2^53
// + 1 against 2^53: turned into a double, the integer would round to the default and the value
// would be lost.
INSTANTIATE_TEST_SUITE_P(Bag, PropertyDefaultTest,
                         testing::ValuesIn(std::vector<DefaultCase>{
                             {"SameInteger", 0, 0, false},
                             {"IntegerEqualsWholeDouble", 1, 1.0, false},
                             {"WholeDoubleEqualsInteger", 1.0, 1, false},
                             {"ColourEqualsInteger", uint32_t{0x464646}, 4605510, false},
                             {"SameString", "x", "x", false},
                             {"SameBool", false, false, false},
                             {"DifferentInteger", 1, 0, true},
                             {"FractionDiffersFromInteger", 1.5, 1, true},
                             {"BoolIsNotInteger", true, -1, true},
                             {"FalseIsNotZero", false, 0, true},
                             {"StringIsNotNumber", "1", 1, true},
                             {"LargeIntegersCompareExactly", int64_t{9007199254740993},
                              9007199254740992.0, true},
                         }),
                         [](const auto& info) { return info.param.name; });

// Reading with a third value, 7, shows that the reader's default is returned, neither the removed
// 1 nor the 0 written last.
TEST(PropertyBagTest, WritingTheDefaultRemovesAStoredKey) {
  PropertyBag bag;
  bag.Write("Theme", 1, 0);
  bag.Write("Theme", 0, 0);
  EXPECT_FALSE(bag.Contains("Theme"));
  EXPECT_EQ(bag.Read("Theme", 7), Variant(7));
}

// The second write to "b" changes its value but not its place at the front.
TEST(PropertyBagTest, KeysKeepTheirFirstWrittenOrder) {
  PropertyBag bag;
  bag.Write("b", 1, 0);
  bag.Write("a", 2, 0);
  bag.Write("c", 3, 0);
  bag.Write("b", 4, 0);
  EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(bag.Read("b", 0), Variant(4));
}

// JSON has no way to carry these back, so the bag refuses them instead of losing them.
TEST(PropertyBagTest, RefusesValuesJsonCannotHold) {
  PropertyBag bag;
  for (const Variant& value : {Variant(), Variant(std::numeric_limits<double>::quiet_NaN()),
                               Variant(std::numeric_limits<double>::infinity())}) {
    try {
      bag.Write("Key", value, 0);
      // Reached only if Write did not throw. It records the failure without ending the loop, so
      // the remaining values are still tried.
      ADD_FAILURE() << "stored " << value.ToString();
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), kErrTypeMismatch);
    }
  }
  EXPECT_FALSE(bag.Contains("Key"));
}

// ---- JSON -----------------------------------------------------------------------------------

PropertyBag SavedControl() {
  // ButtonCenter and BackColor are written equal to their defaults and so are not stored. The keys
  // left are Theme, ForeColor, Name, Ratio and Shown, in that order.
  PropertyBag bag;
  bag.Write("Theme", 1, 0);
  bag.Write("ButtonCenter", false, false);
  bag.Write("BackColor", uint32_t{0x464646}, uint32_t{0x464646});
  bag.Write("ForeColor", uint32_t{0xE0E0E0}, uint32_t{0xFFFFFF});
  bag.Write("Name", "Ribbon \"1\"", "");
  bag.Write("Ratio", 2.0, 0);
  bag.Write("Shown", true, false);
  return bag;
}

// The colour 0xE0E0E0 is written as the plain number 14737632. Ratio keeps its ".0", which is what
// lets it come back as a double and not as an integer.
TEST(PropertyBagJsonTest, WritesAnObjectInKeyOrderWithoutDefaults) {
  EXPECT_EQ(SavedControl().ToJson(),
            "{\n"
            "  \"Theme\": 1,\n"
            "  \"ForeColor\": 14737632,\n"
            "  \"Name\": \"Ribbon \\\"1\\\"\",\n"
            "  \"Ratio\": 2.0,\n"
            "  \"Shown\": true\n"
            "}");
}

TEST(PropertyBagJsonTest, RoundTripKeepsKeysValuesAndTypes) {
  PropertyBag saved = SavedControl();
  PropertyBag restored = PropertyBag::FromJson(saved.ToJson());
  ASSERT_EQ(restored.Keys(), saved.Keys());
  for (const std::string& key : saved.Keys()) {
    // Compares the raw values, so that the kind of value counts as well as its amount.
    EXPECT_EQ(restored.Read(key, {}).Raw(), saved.Read(key, {}).Raw()) << key;
  }
  // Never stored, so it is absent from the JSON too and reads as the default passed here.
  EXPECT_EQ(restored.Read("ButtonCenter", false), Variant(false));
}

// The byte 0xFF occurs nowhere in UTF-8. Write stands outside the try because it has to accept the
// text; the refusal comes only when JSON is made.
TEST(PropertyBagJsonTest, TextThatIsNotUtf8CannotBeWritten) {
  PropertyBag bag;
  bag.Write("Name", std::string("\xFF\xFE"), "");
  try {
    bag.ToJson();
    ADD_FAILURE() << "wrote invalid text";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrFileFormat);
  }
}

// A set as large as a design file can hold: every key still found, in the order first written,
// through overwrites, removals and a round trip through JSON. (Its speed is the benchmark's
// BM_PropertyBagWrites.)
TEST(PropertyBagScaleTest, TwoHundredThousandKeysKeepTheirValuesAndOrder) {
  constexpr int kKeys = 200000;
  PropertyBag bag;
  // No value here equals the default of -1, so every key is stored. The next pass raises the even
  // ones by one, and the last writes the default to each multiple of 1000, which removes 200 keys
  // and leaves 199800.
  for (int i = 0; i < kKeys; ++i) bag.Write("k" + std::to_string(i), int64_t{i}, int64_t{-1});
  for (int i = 0; i < kKeys; i += 2)
    bag.Write("k" + std::to_string(i), int64_t{i + 1}, int64_t{-1});
  for (int i = 0; i < kKeys; i += 1000)
    bag.Write("k" + std::to_string(i), int64_t{-1}, int64_t{-1});
  const PropertyBag restored = PropertyBag::FromJson(bag.ToJson());
  const std::vector<std::string> keys = restored.Keys();
  // Must hold before the fixed indexes below are used. With k0 gone k1 is at index 0, so k999 is
  // at 998, and k1001 follows it because k1000 is gone too.
  ASSERT_EQ(keys.size(), kKeys - kKeys / 1000u);
  EXPECT_EQ(keys.front(), "k1");
  EXPECT_EQ(keys[998], "k999");
  EXPECT_EQ(keys[999], "k1001");
  EXPECT_EQ(keys.back(), "k199999");
  for (int i : {1, 2, 999, 1000, 1001, 123456, 199999}) {
    // Removed keys read as the default, so 1000 gives -1; even ones were raised, so 123456 gives
    // 123457; odd ones such as 999 are unchanged.
    const int64_t expected = i % 1000 == 0 ? -1 : (i % 2 == 0 ? i + 1 : i);
    EXPECT_EQ(restored.Read("k" + std::to_string(i), int64_t{-1}), Variant(expected)) << i;
    EXPECT_EQ(restored.Contains("k" + std::to_string(i)), i % 1000 != 0) << i;
  }
}

struct MalformedCase {
  std::string name;
  std::string json;
  std::string problem;  // part of the description
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class PropertyBagMalformedTest : public testing::TestWithParam<MalformedCase> {};

// The problem is matched as a part of the description, so the wording around it can change without
// breaking the cases.
TEST_P(PropertyBagMalformedTest, RaisesFileFormat) {
  try {
    PropertyBag::FromJson(GetParam().json);
    ADD_FAILURE() << "parsed";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrFileFormat);
    EXPECT_EQ(e.Source(), "zel.ui");
    EXPECT_NE(e.Description().find(GetParam().problem), std::string::npos) << e.Description();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bag, PropertyBagMalformedTest,
    testing::ValuesIn(std::vector<MalformedCase>{
        {"Empty", "", "not valid JSON at line 1, column 1: "},
        {"NotJson", "Theme = 1", "not valid JSON at line 1, column 1: "},
        {"Unclosed", "{\"Theme\": 1", "not valid JSON at line 1, column 12: "},
        {"BadThirdLine", "{\n  \"Theme\": 1,\n  oops\n}", "not valid JSON at line 3, column 3: "},
        {"TooDeep", "{\"Theme\":\n" + std::string(70, '[') + std::string(70, ']') + "}",
         "nested deeper than 64 levels at line 2, column 64"},
        {"Array", "[1, 2]", "found array"},
        {"Number", "3", "found number"},
        {"ArrayValue", "{\"Theme\": [1]}", "\"Theme\" holds array"},
        {"ObjectValue", "{\"Theme\": {}}", "\"Theme\" holds object"},
        {"NullValue", "{\"Theme\": null}", "\"Theme\" holds null"},
        {"IntegerBeyondInt64", "{\"Theme\": 18446744073709551615}", "out of range"},
    }),
    [](const auto& info) { return info.param.name; });

// ---- Files ----------------------------------------------------------------------------------

class PropertyBagFileTest : public testing::Test {
 protected:
  // Only the directory is made here; form1.json does not exist until a test writes it, which the
  // missing file test depends on.
  PropertyBagFileTest() {
    std::string pattern = (fs::temp_directory_path() / "zel_bag_XXXXXX").string();
    dir_ = test_platform::MakeUniqueDir(pattern);
    path_ = (dir_ / "form1.json").string();
  }
  // Runs after a failed test as well, so no directories pile up.
  ~PropertyBagFileTest() override { fs::remove_all(dir_); }

  // Reads in binary so that before and after are compared byte for byte, with no newline
  // translation.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Lists everything in the directory, so a leftover temporary file shows up. The order of the
  // entries is unspecified, so compare it directly only when one name is expected.
  std::vector<std::string> DirectoryEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  // Runs the call and expects an Error with this number whose description names the path. Any
  // other exception type escapes and fails the test.
  static void ExpectError(const std::function<void()>& call, int32_t number,
                          const std::string& path) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), number);
      EXPECT_NE(e.Description().find(path), std::string::npos) << e.Description();
    }
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(PropertyBagFileTest, SaveThenLoad) {
  SavedControl().SaveFile(path_);
  PropertyBag restored = PropertyBag::LoadFile(path_);
  EXPECT_EQ(restored.Keys(), SavedControl().Keys());
  EXPECT_EQ(restored.Read("ForeColor", 0).ToColor(), 0xE0E0E0u);
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"form1.json"});
}

TEST_F(PropertyBagFileTest, MissingFileIsFileIo) {
  ExpectError([&] { PropertyBag::LoadFile(path_); }, kErrFileIo, path_);
}

TEST_F(PropertyBagFileTest, MalformedFileIsFileFormatNamingTheFile) {
  // The unnamed stream is destroyed at the end of this statement, so the text is written out and
  // closed before LoadFile opens it.
  std::ofstream(path_) << "{oops";
  ExpectError([&] { PropertyBag::LoadFile(path_); }, kErrFileFormat, path_);
}

TEST_F(PropertyBagFileTest, SaveIntoMissingFolderIsFileIo) {
  std::string path = (dir_ / "absent" / "form1.json").string();
  ExpectError([&] { SavedControl().SaveFile(path); }, kErrFileIo, path);
}

// 0xC3 opens a two-byte UTF-8 sequence that never ends, so turning the bag into JSON fails. That
// must happen without harm to the file saved before.
TEST_F(PropertyBagFileTest, UnwritableTextLeavesTheOldFile) {
  SavedControl().SaveFile(path_);
  std::string before = Contents(path_);
  PropertyBag bad;
  bad.Write("Name", std::string("\xC3"), "");
  ExpectError([&] { bad.SaveFile(path_); }, kErrFileFormat, path_);
  EXPECT_EQ(Contents(path_), before);
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"form1.json"});
}

// A file size limit makes the write itself fail half way, as a full disk would.
TEST_F(PropertyBagFileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  SavedControl().SaveFile(path_);
  std::string before = Contents(path_);
  PropertyBag big;
  big.Write("Text", std::string(100000, 'x'), "");

  if (!test_platform::HasPosixProcesses()) GTEST_SKIP() << "no file size limit to set";
  {
    // At 100000 characters the text is far over the 4096 bytes allowed, so the save cannot
    // complete. The block ends the life of the limit before the directory is examined.
    const test_platform::ScopedFileSizeLimit small(4096);
    // Without the limit the save would succeed and the next check would fail for a misleading
    // reason.
    ASSERT_TRUE(small.Set());
    ExpectError([&] { big.SaveFile(path_); }, kErrFileIo, path_);
  }

  EXPECT_EQ(Contents(path_), before);
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"form1.json"});
}

}  // namespace
}  // namespace zel::ui
