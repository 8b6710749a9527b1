#pragma once

#include <array>
#include <cstdint>

// A GUID in its stored layout, written in the code as Guid{"8BE4DF61-93CA-11D2-AA0D-00E098032B8C"}.
// Byte-aligned, so that it can stand in packed records; the zero GUID is Guid{}.
struct Guid {
  static constexpr int kTextLength = 36;

  // Where each stored byte stands in the text form: the first three groups are little-endian.
  static constexpr int kTextPositions[] = {6,  4,  2,  0,  11, 9,  16, 14,
                                           19, 21, 24, 26, 28, 30, 32, 34};

  Guid() = default;
  consteval Guid(const char (&text)[kTextLength + 1]) : bytes{} {
    for (unsigned i = 0; i < bytes.size(); ++i) {
      bytes[i] = Digit(text[kTextPositions[i]]) * 16 + Digit(text[kTextPositions[i] + 1]);
    }
  }

  bool operator==(const Guid&) const = default;
  constexpr bool IsZero() const { return *this == Guid{}; }

  std::array<uint8_t, 16> bytes;

 private:
  static void NotAHexadecimalDigit();  // Never defined: reaching it fails the compilation.

  static consteval uint8_t Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c < 'A' || c > 'F') NotAHexadecimalDigit();
    return c - 'A' + 10;
  }
};
static_assert(sizeof(Guid) == 16 && alignof(Guid) == 1);
