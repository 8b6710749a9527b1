// The value of a numeric question as the user sees it: printed, typed, stepped and range-checked.
//
// A number travels as 64 bits, sign-extended when its type is signed, so that one code path serves
// all eight integer types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace engine {

// The display bits of an IFR numeric opcode.
enum class NumberDisplay : uint8_t {
  SignedDecimal = 0x00,
  UnsignedDecimal = 0x10,
  Hexadecimal = 0x20,
};

struct NumberType {
  size_t width = sizeof(uint64_t);  // In bytes: 1, 2, 4 or 8.
  bool is_signed = false;

  // Keeps the low `width` bytes of `bits` and extends them to 64 bits.
  uint64_t Widen(uint64_t bits) const;
};

// The values a question accepts. The limits may be given as stored, without sign extension.
struct NumberRange {
  bool operator==(const NumberRange&) const = default;

  uint64_t minimum = 0;
  uint64_t maximum = 0;
  uint64_t step = 0;

  bool Contains(uint64_t value, NumberType type) const;
  uint64_t Clamp(uint64_t value, NumberType type) const;

  // One step on; nothing when that would pass the limit stepped towards.
  std::optional<uint64_t> StepUp(uint64_t value, NumberType type) const;
  std::optional<uint64_t> StepDown(uint64_t value, NumberType type) const;

  // Lowers a value that lies in the range to the grid minimum + n * step.
  uint64_t SnapDown(uint64_t value, NumberType type) const;
};

// Decimal, with a minus sign for a negative value of a signed type, or upper-case hexadecimal.
Text FormatNumber(uint64_t value, NumberType type, NumberDisplay display);

// Decimal text is blanks, a sign and digits, and ends silently at anything else. Hexadecimal text
// must be all digits. An empty text is 0. Nothing when the number does not fit the type.
std::optional<uint64_t> ParseNumber(TextView text, NumberType type, NumberDisplay display);

// The characters FormatNumber gives, except that zero has none.
size_t CountValueDigits(uint64_t value, NumberType type, NumberDisplay display);

bool IsDigitOf(char16_t character, NumberDisplay display);

}  // namespace engine
