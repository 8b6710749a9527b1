#pragma once

#include <string>

#include "platform/text.h"

// Bytes from text such as "c021 01 'name'": hexadecimal digits, and characters between quotes.
inline ByteVector Hex(std::string_view text) {
  ByteVector bytes;
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\'') {
      quoted = !quoted;
    } else if (quoted) {
      bytes.push_back(text[at]);
    } else if (text[at] != ' ') {
      bytes.push_back(*ParseUnsigned(Widen(text.substr(at++, 2)), 16));
    }
  }
  return bytes;
}
