#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

using Text = std::u16string;
using TextView = std::u16string_view;

// A terminated text as it arrives through a protocol; null is empty.
inline TextView TextAt(const char16_t* text) { return text ? TextView(text) : TextView(); }
inline std::string_view AsciiAt(const char* text) { return text ? text : ""; }

// The text in a fixed-size field: up to the first NUL, or all of it.
Text TextFromField(Bytes field);
std::string_view AsciiFromField(Bytes field);

// Fills a fixed-size field: the text is cut so that a terminator fits, and the rest is zeroed.
void StoreTextInField(MutableBytes field, TextView text);

// Character by character: Latin-1 to UTF-16, and back by keeping the low byte.
Text Widen(std::string_view text);
std::string Narrow(TextView text);

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsLowerCase(char16_t c) { return c >= u'a' && c <= u'z'; }
constexpr bool IsUpperCase(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr bool IsLetter(char16_t c) { return IsLowerCase(c) || IsUpperCase(c); }
constexpr char16_t ToUpperCase(char16_t c) { return IsLowerCase(c) ? c - u'a' + u'A' : c; }

constexpr std::optional<uint8_t> HexDigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  const char16_t upper = ToUpperCase(c);
  if (upper >= u'A' && upper <= u'F') return upper - u'A' + 10;
  return std::nullopt;
}

// These two know the case of a to z only.
Text UpperCaseString(TextView text);
bool EqualsIgnoringCase(TextView a, TextView b);

// The whole text as a number; nothing if it is empty, holds another character or overflows.
std::optional<uint64_t> ParseUnsigned(TextView text, unsigned base = 10);
