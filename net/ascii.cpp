/*
 * Small parsers and log filters for 8-bit text. The Skip and Take functions consume from the front
 * of the caller's view, so calls chain along one text, and ParseIpv4Address is built from them.
 */
#include "net/ascii.h"

#include <algorithm>

#include "platform/text.h"

namespace net {

std::string_view AsText(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void SkipAny(std::string_view& text, std::string_view set) {
  text.remove_prefix(std::min(text.find_first_not_of(set), text.size()));
}

std::optional<uint64_t> TakeDecimal(std::string_view& text) {
  std::optional<uint64_t> number;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    uint64_t next = 0;
    if (__builtin_mul_overflow(number.value_or(0), 10, &next) ||
        __builtin_add_overflow(next, text.front() - '0', &next)) {
      // The digit that overflowed and those after it stay in the text.
      return std::nullopt;
    }
    number = next;
  }
  return number;
}

std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  // Without a separator the piece is the whole text, and the minimum keeps the prefix within it.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

std::string Printable(std::string_view text) {
  std::string printable(text);
  for (char& c : printable) {
    if (c < ' ' || c > '~') c = '?';
  }
  return printable;
}

std::string PrintableLines(std::string_view text) {
  constexpr std::string_view kLineEnd = "\r\n";
  std::string printable;
  // Only a CRLF pair ends a line; a lone CR or LF becomes '?'.
  for (size_t end; (end = text.find(kLineEnd)) != text.npos; text.remove_prefix(end + 2)) {
    printable += Printable(text.substr(0, end)) + '\n';
  }
  return printable + Printable(text);
}

std::optional<efi::Ipv4Address> ParseIpv4Address(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\r";
  SkipAny(text, kWhiteSpace);
  text = text.substr(0, text.find_first_of(kWhiteSpace));
  if (text.ends_with('.')) return std::nullopt;

  efi::Ipv4Address address;
  for (uint8_t& octet : address) {
    std::string_view digits = TakeUntil(text, '.');
    const std::optional<uint64_t> number = TakeDecimal(digits);
    // Refuses 256, an empty part, and a part such as 1a, which leaves the a behind.
    if (!number || *number > UINT8_MAX || !digits.empty()) return std::nullopt;
    octet = *number;
  }
  return text.empty() ? std::optional(address) : std::nullopt;
}

}  // namespace net
