#include "engine/core/values/number.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr uint64_t kSignBit = uint64_t{1} << 63;
constexpr TextView kDigits = u"0123456789ABCDEF";
constexpr unsigned kDecimalBase = 10;

unsigned BaseOf(NumberDisplay display) {
  return display == NumberDisplay::Hexadecimal ? kDigits.size() : kDecimalBase;
}

std::optional<unsigned> DigitValue(char16_t character, NumberDisplay display) {
  if (character >= u'a' && character <= u'f') character -= u'a' - u'A';
  const size_t value = kDigits.find(character);
  if (value >= BaseOf(display)) return std::nullopt;
  return value;
}

// A value's place among all the values of its type: ranks compare and subtract as unsigned.
uint64_t Rank(uint64_t value, NumberType type) {
  return type.Widen(value) ^ (type.is_signed ? kSignBit : 0);
}

// Consumes the leading digits of `text`. Nothing when they overflow 64 bits.
std::optional<uint64_t> TakeDigits(TextView& text, NumberDisplay display) {
  uint64_t value = 0;
  for (; !text.empty(); text.remove_prefix(1)) {
    const std::optional<unsigned> digit = DigitValue(text.front(), display);
    if (!digit) break;
    if (__builtin_mul_overflow(value, BaseOf(display), &value) ||
        __builtin_add_overflow(value, *digit, &value)) {
      return std::nullopt;
    }
  }
  return value;
}

std::optional<uint64_t> HexTextToValue(TextView text, NumberType type) {
  const std::optional<uint64_t> bits = TakeDigits(text, NumberDisplay::Hexadecimal);
  if (!bits || !text.empty() || type.Widen(*bits) != *bits) return std::nullopt;
  return bits;
}

std::optional<uint64_t> ParseDecimal(TextView text, NumberType type) {
  text.remove_prefix(std::min(text.find_first_not_of(u" \t\r\n"), text.size()));
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);

  const std::optional<uint64_t> magnitude = TakeDigits(text, NumberDisplay::UnsignedDecimal);
  if (!magnitude || *magnitude == 0) return magnitude;
  const uint64_t value = negative ? -*magnitude : *magnitude;
  const bool reads_as_negative = type.is_signed && (value & kSignBit);
  if (reads_as_negative != negative || type.Widen(value) != value) return std::nullopt;
  return value;
}

}  // namespace

uint64_t NumberType::Widen(uint64_t bits) const {
  if (width == 0 || width >= sizeof(uint64_t)) return bits;
  const size_t unused_bits = (sizeof(uint64_t) - width) * CHAR_BIT;
  bits <<= unused_bits;
  return is_signed ? static_cast<int64_t>(bits) >> unused_bits : bits >> unused_bits;
}

bool NumberRange::Contains(uint64_t value, NumberType type) const {
  return Rank(value, type) >= Rank(minimum, type) && Rank(value, type) <= Rank(maximum, type);
}

uint64_t NumberRange::Clamp(uint64_t value, NumberType type) const {
  if (Rank(value, type) < Rank(minimum, type)) return type.Widen(minimum);
  if (Rank(value, type) > Rank(maximum, type)) return type.Widen(maximum);
  return type.Widen(value);
}

std::optional<uint64_t> NumberRange::StepUp(uint64_t value, NumberType type) const {
  const uint64_t rank = Rank(value, type);
  const uint64_t limit = Rank(maximum, type);
  if (rank > limit || limit - rank < step) return std::nullopt;
  return type.Widen(value + step);
}

std::optional<uint64_t> NumberRange::StepDown(uint64_t value, NumberType type) const {
  const uint64_t rank = Rank(value, type);
  const uint64_t limit = Rank(minimum, type);
  if (rank < limit || rank - limit < step) return std::nullopt;
  return type.Widen(value - step);
}

uint64_t NumberRange::SnapDown(uint64_t value, NumberType type) const {
  const uint64_t excess = step == 0 ? 0 : (Rank(value, type) - Rank(minimum, type)) % step;
  return type.Widen(value - excess);
}

Text FormatNumber(uint64_t value, NumberType type, NumberDisplay display) {
  value = type.Widen(value);
  const bool negative =
      type.is_signed && (value & kSignBit) && display != NumberDisplay::Hexadecimal;
  uint64_t rest = negative ? -value : value;
  Text text;
  do {
    text += kDigits[rest % BaseOf(display)];
    rest /= BaseOf(display);
  } while (rest != 0);
  if (negative) text += u'-';
  std::reverse(text.begin(), text.end());
  return text;
}

std::optional<uint64_t> ParseNumber(TextView text, NumberType type, NumberDisplay display) {
  return display == NumberDisplay::Hexadecimal ? HexTextToValue(text, type)
                                               : ParseDecimal(text, type);
}

size_t CountValueDigits(uint64_t value, NumberType type, NumberDisplay display) {
  return type.Widen(value) == 0 ? 0 : FormatNumber(value, type, display).size();
}

bool IsDigitOf(char16_t character, NumberDisplay display) {
  return DigitValue(character, display).has_value();
}

}  // namespace engine
