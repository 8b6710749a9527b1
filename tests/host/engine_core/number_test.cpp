/*
 * Checks how numbers are printed, parsed and kept within ranges for types of different width and
 * signedness. Values travel as 64 raw bits, and the type says how to read them. Each entry of the
 * first table is used in both directions.
 */
#include "engine/core/values/number.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr NumberType kU8{1, false};
constexpr NumberType kI8{1, true};
constexpr NumberType kU64{8, false};
constexpr NumberType kI64{8, true};
constexpr NumberDisplay kDecimal = NumberDisplay::SignedDecimal;
constexpr NumberDisplay kHex = NumberDisplay::Hexadecimal;

// Extends the sign over all 64 bits: -128 becomes 0xFFFFFFFFFFFFFF80.
constexpr uint64_t Bits(int64_t value) { return static_cast<uint64_t>(value); }

TEST(Number, PrintsAndParsesTheWholeRangeOfEachType) {
  const struct {
    uint64_t value;
    NumberType type;
    NumberDisplay display;
    TextView text;
  } kCases[] = {
      {0, kU8, kDecimal, u"0"},
      {200, kU8, kDecimal, u"200"},
      {Bits(-128), kI8, kDecimal, u"-128"},
      {UINT64_MAX, kU64, NumberDisplay::UnsignedDecimal, u"18446744073709551615"},
      {Bits(INT64_MIN), kI64, kDecimal, u"-9223372036854775808"},
      {0x20000000000001, kU64, kHex, u"20000000000001"},  // Not a double.
      {UINT64_MAX, kU64, kHex, u"FFFFFFFFFFFFFFFF"},
  };
  for (const auto& [value, type, display, text] : kCases) {
    EXPECT_TRUE(FormatNumber(value, type, display) == text) << value;
    EXPECT_EQ(ParseNumber(text, type, display), value);
    // Zero counts as no digits although it prints as "0", and a minus sign counts as one: "-128"
    // gives 4.
    EXPECT_EQ(CountValueDigits(value, type, display), value == 0 ? 0 : text.size());
  }
}

TEST(Number, ParsingStopsAtALetterButNeverWraps) {
  // The space and the plus are skipped, and a decimal number ends before the A.
  EXPECT_EQ(ParseNumber(u" +1A", kU8, kDecimal), 1u);
  EXPECT_EQ(ParseNumber(u"1a", kU8, kHex), 26u);
  EXPECT_EQ(ParseNumber(u"", kU8, kHex), 0u);

  // Unlike the A above, a G makes the whole text invalid.
  EXPECT_FALSE(ParseNumber(u"1G", kU8, kHex));
  // 0x100 is 256, one more than a byte holds.
  EXPECT_FALSE(ParseNumber(u"100", kU8, kHex));
  EXPECT_FALSE(ParseNumber(u"300", kU8, kDecimal));
  EXPECT_FALSE(ParseNumber(u"128", kI8, kDecimal));
  EXPECT_FALSE(ParseNumber(u"-1", kU64, kDecimal));
  EXPECT_FALSE(ParseNumber(u"18446744073709551616", kU64, kDecimal));
  EXPECT_FALSE(ParseNumber(u"9223372036854775808", kI64, kDecimal));
  EXPECT_FALSE(ParseNumber(u"-9223372036854775809", kI64, kDecimal));
}

TEST(Number, RangesCompareInTheSignednessOfTheType) {
  // 0x9C is 156, and 156 - 256 = -100 as a signed byte.
  const NumberRange range{.minimum = 0x9C /* -100 as stored */, .maximum = 100, .step = 7};
  EXPECT_TRUE(range.Contains(Bits(-100), kI8));
  EXPECT_FALSE(range.Contains(Bits(-101), kI8));
  EXPECT_EQ(range.Clamp(0x80, kI8), Bits(-100));
  EXPECT_EQ(range.StepUp(Bits(-2), kI8), 5u);
  // 94 + 7 = 101 is above the maximum, and -94 - 7 = -101 below the minimum.
  EXPECT_FALSE(range.StepUp(94, kI8));
  EXPECT_FALSE(range.StepDown(Bits(-94), kI8));
  // Steps count from the minimum: -100 + 14 * 7 = -2 is the last one not above 0.
  EXPECT_EQ(range.SnapDown(0, kI8), Bits(-2));

  const NumberRange all{.minimum = 0, .maximum = UINT64_MAX, .step = 5};
  // The sum would wrap around to 0, which lies within the range, so comparing the result alone
  // would not notice.
  EXPECT_FALSE(all.StepUp(UINT64_MAX - 4, kU64));
  EXPECT_FALSE(all.StepDown(3, kU64));
}

}  // namespace
}  // namespace engine
