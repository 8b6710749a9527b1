#include "platform/text.h"

#include <algorithm>

#include "platform/byte_reader.h"

Text TextFromField(Bytes field) {
  ByteReader reader(field);
  Text text;
  while (const char16_t character = reader.U16()) text += character;
  return text;
}

std::string_view AsciiFromField(Bytes field) {
  const std::string_view all(reinterpret_cast<const char*>(field.data()), field.size());
  return all.substr(0, all.find('\0'));
}

void StoreTextInField(MutableBytes field, TextView text) {
  std::fill(field.begin(), field.end(), 0);
  const size_t capacity = field.size() / sizeof(char16_t);
  if (capacity != 0) CopyBytes(field, ElementBytes(text.substr(0, capacity - 1)));
}

Text Widen(std::string_view text) {
  const Bytes bytes = ElementBytes(text);
  return Text(bytes.begin(), bytes.end());
}

std::string Narrow(TextView text) { return std::string(text.begin(), text.end()); }

Text UpperCaseString(TextView text) {
  Text upper(text);
  for (char16_t& character : upper) character = ToUpperCase(character);
  return upper;
}

bool EqualsIgnoringCase(TextView a, TextView b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return ToUpperCase(x) == ToUpperCase(y); });
}

std::optional<uint64_t> ParseUnsigned(TextView text, unsigned base) {
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char16_t character : text) {
    const std::optional<uint8_t> digit = HexDigitValue(character);
    if (!digit || *digit >= base) return std::nullopt;
    if (__builtin_mul_overflow(value, base, &value)) return std::nullopt;
    if (__builtin_add_overflow(value, *digit, &value)) return std::nullopt;
  }
  return value;
}
