/*
 * Checks the conversions of Variant to each target type, the errors they raise, and the text of
 * those errors. One table holds an input, a target and either the expected value or an error
 * number; a helper wraps every result in a Variant again so that a single test can compare them
 * all. The remaining tests cover reading a Boolean back from its text, the layout of an error's
 * message, and how a very long value is quoted in one.
 */
#include "ui/data/variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::ui {
namespace {

enum class To { kBool, kInt16, kInt32, kInt64, kColor, kString };

// A conversion result as a Variant, so one table holds every target type.
Variant Convert(const Variant& value, To to) {
  switch (to) {
    case To::kBool:
      return value.ToBool();
    case To::kInt16:
      return static_cast<int64_t>(value.ToInt16());
    case To::kInt32:
      return static_cast<int64_t>(value.ToInt32());
    case To::kInt64:
      return value.ToInt64();
    case To::kColor:
      return static_cast<int64_t>(value.ToColor());
    case To::kString:
      return value.ToString();
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return {};
}

struct ConversionCase {
  std::string name;
  // Built from the literal in the table, whose type picks what is tested: 0 is an integer, 0.0 a
  // double and "0.0" a string.
  Variant input;
  To to;
  Variant expected;  // empty when an error is expected
  // Zero means that the conversion must succeed and that expected is compared.
  int32_t error = 0;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

constexpr int32_t kMismatch = kErrTypeMismatch;
constexpr int32_t kOverflow = kErrOverflow;
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while -2.5001 is
// past the half and gives -3. Rounding comes before the range check, so 32767.5 becomes 32768 and
// overflows 16 bits. Text that isn't a number is a mismatch, but a number too large for the
// target, even one too large for a double like "1e400", is an overflow. Blanks around a number or
// a Boolean word are ignored.
std::vector<ConversionCase> Cases() {
  // 9007199254740993 is 2^53 + 1, which a double can't hold, so whole-number text has to be read
  // as an integer to keep its last digit. Colours accept the unsigned 32-bit range and also
  // negative 32-bit values, whose bits are kept: -2147483640 + 4294967296 is 2147483656, or
  // 0x80000008. One below the smallest 32-bit value is an overflow.
  return {
      // Boolean
      {"BoolTrue", true, To::kBool, true},
      {"IntZeroIsFalse", 0, To::kBool, false},
      {"NegativeIntIsTrue", -3, To::kBool, true},
      {"DoubleZeroIsFalse", 0.0, To::kBool, false},
      {"SmallDoubleIsTrue", 0.25, To::kBool, true},
      {"TrueWord", "True", To::kBool, true},
      {"FalseWordAnyCase", "fALSE", To::kBool, false},
      {"TrueWordWithBlanks", " true ", To::kBool, true},
      {"NumericStringNonZero", "5", To::kBool, true},
      {"NumericStringZeroWithBlanks", " 0 ", To::kBool, false},
      {"DecimalStringZero", "0.0", To::kBool, false},
      {"ExponentString", "-1.5e0", To::kBool, true},
      {"EmptyToBool", Variant(), To::kBool, {}, kMismatch},
      {"EmptyStringToBool", "", To::kBool, {}, kMismatch},
      {"WordToBool", "abc", To::kBool, {}, kMismatch},
      {"TrailingJunkToBool", "1x", To::kBool, {}, kMismatch},
      {"HexIsNotDecimal", "0x10", To::kBool, {}, kMismatch},
      {"NanWordToBool", "nan", To::kBool, {}, kMismatch},
      {"YesIsNotBoolean", "yes", To::kBool, {}, kMismatch},
      // 16-bit
      {"TrueIsMinusOne", true, To::kInt16, int64_t{-1}},
      {"FalseIsZero", false, To::kInt16, int64_t{0}},
      {"Int16Max", 32767, To::kInt16, int64_t{32767}},
      {"Int16Min", -32768, To::kInt16, int64_t{-32768}},
      {"Int16AboveMax", 32768, To::kInt16, {}, kOverflow},
      {"Int16BelowMin", -32769, To::kInt16, {}, kOverflow},
      {"HalfRoundsToEvenDown", 2.5, To::kInt16, int64_t{2}},
      {"HalfRoundsToEvenUp", 3.5, To::kInt16, int64_t{4}},
      {"NegativeHalfToEven", -2.5, To::kInt16, int64_t{-2}},
      {"ZeroPointFive", 0.5, To::kInt16, int64_t{0}},
      {"OnePointFive", 1.5, To::kInt16, int64_t{2}},
      {"BelowHalfRoundsDown", 2.4999, To::kInt16, int64_t{2}},
      {"AboveHalfRoundsUp", -2.5001, To::kInt16, int64_t{-3}},
      {"DoubleRoundsIntoOverflow", 32767.5, To::kInt16, {}, kOverflow},
      {"NumericStringWithBlanks", "  42 ", To::kInt16, int64_t{42}},
      {"PlusSign", "+7", To::kInt16, int64_t{7}},
      {"DecimalStringRounds", "2.5", To::kInt16, int64_t{2}},
      {"ExponentStringToInt", "1e3", To::kInt16, int64_t{1000}},
      {"StringTooBigForInt16", "40000", To::kInt16, {}, kOverflow},
      {"WordToInt", "abc", To::kInt16, {}, kMismatch},
      {"EmptyToInt", Variant(), To::kInt16, {}, kMismatch},
      {"TrueWordIsNotANumber", "True", To::kInt16, {}, kMismatch},
      {"LoneSign", "-", To::kInt16, {}, kMismatch},
      {"LoneDot", ".", To::kInt16, {}, kMismatch},
      // 32-bit
      {"Int32Max", int64_t{2147483647}, To::kInt32, int64_t{2147483647}},
      {"Int32Min", int64_t{-2147483648}, To::kInt32, int64_t{-2147483648}},
      {"Int32AboveMax", int64_t{2147483648}, To::kInt32, {}, kOverflow},
      {"Int32StringAboveMax", "2147483648", To::kInt32, {}, kOverflow},
      {"Int32HugeDouble", 1e10, To::kInt32, {}, kOverflow},
      // 64-bit
      {"Int64MaxString", "9223372036854775807", To::kInt64, std::numeric_limits<int64_t>::max()},
      {"Int64MinString", "-9223372036854775808", To::kInt64, std::numeric_limits<int64_t>::min()},
      {"Int64StringAboveMax", "9223372036854775808", To::kInt64, {}, kOverflow},
      {"WholeStringKeepsAllDigits", "9007199254740993", To::kInt64, int64_t{9007199254740993}},
      {"DoubleAboveInt64", 9.3e18, To::kInt64, {}, kOverflow},
      {"NanOverflows", kNan, To::kInt64, {}, kOverflow},
      {"InfinityOverflows", kInf, To::kInt64, {}, kOverflow},
      {"ExponentStringOutOfDoubleRange", "1e400", To::kInt64, {}, kOverflow},
      // colour
      {"ColorZero", 0, To::kColor, int64_t{0}},
      {"ColorTop", uint32_t{0xFFFFFFFF}, To::kColor, int64_t{0xFFFFFFFF}},
      {"ColorAboveTop", int64_t{0x100000000}, To::kColor, {}, kOverflow},
      {"SystemColourAsNegative", -2147483640, To::kColor, int64_t{0x80000008}},
      {"MinusOneIsAllBits", -1, To::kColor, int64_t{0xFFFFFFFF}},
      {"BelowInt32IsOverflow", int64_t{-2147483649}, To::kColor, {}, kOverflow},
      {"ColorFromString", "16777215", To::kColor, int64_t{0xFFFFFF}},
      {"ColorFromWord", "white", To::kColor, {}, kMismatch},
      // string
      {"EmptyToString", Variant(), To::kString, ""},
      {"TrueToString", true, To::kString, "True"},
      {"FalseToString", false, To::kString, "False"},
      {"NegativeIntToString", -7, To::kString, "-7"},
      {"DoubleToString", 1.5, To::kString, "1.5"},
      {"DoubleShortestForm", 0.1, To::kString, "0.1"},
      {"WholeDoubleToString", 1.0, To::kString, "1"},
      {"StringAsIs", " x ", To::kString, " x "},
  };
}

class VariantConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(VariantConversionTest, ConvertsOrRaises) {
  const ConversionCase& c = GetParam();
  if (c.error == 0) {
    EXPECT_EQ(Convert(c.input, c.to), c.expected);
    return;
  }
  try {
    Variant result = Convert(c.input, c.to);
    // Reached only when nothing was thrown. The message shows the value that came out, which tells
    // more than a bare missing exception.
    ADD_FAILURE() << "converted to " << result.ToString();
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), c.error);
    EXPECT_EQ(e.Source(), "zel.ui");
    // A mismatch goes on to describe the value after the colon, so only the beginning of the text
    // is compared.
    std::string start = c.error == kMismatch ? "Type mismatch: " : "Overflow";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; a match elsewhere doesn't count.
    EXPECT_EQ(e.Description().rfind(start, 0), 0u) << e.Description();
  }
}

INSTANTIATE_TEST_SUITE_P(Variant, VariantConversionTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A Boolean written out as text must read back as the same Boolean.
TEST(VariantTest, BooleanTextReadsBack) {
  // Goes through "True" and "False", which ToBool reads as words and not as numbers.
  for (bool b : {true, false}) EXPECT_EQ(Variant(Variant(b).ToString()).ToBool(), b);
}

TEST(ErrorTest, WhatNamesNumberSourceAndDescription) {
  Error error(kErrSubscriptOutOfRange, "zel.ui", "Subscript out of range");
  // The 9 is the value of kErrSubscriptOutOfRange, so this also pins that number.
  EXPECT_STREQ(error.what(), "error 9 (zel.ui): Subscript out of range");
}

// A value echoed in a mismatch is cut short and escaped, however long or odd the text.
TEST(VariantMismatchTest, EchoesAHugeStringShortAndEscaped) {
  try {
    // Five characters beginning with an escape, then 100000 more. The escape stands first so that
    // cutting the text short can't be what removes it.
    Variant(std::string("\x1b]0;t") + std::string(100000, 'x')).ToBool();
    // Leaves the test at once. It doesn't throw, so the handler below sees only errors from the
    // conversion.
    FAIL() << "converted";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrTypeMismatch);
    // The limit covers the whole description, the fixed words as well as the quoted piece of the
    // value.
    EXPECT_LT(e.Description().size(), 200u);
    // A raw escape character could drive the terminal on which the message is printed, so it must
    // not appear as it is.
    EXPECT_EQ(e.Description().find('\x1b'), std::string::npos) << e.Description();
  }
}

}  // namespace
}  // namespace zel::ui
