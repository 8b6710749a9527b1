#pragma once

#include "platform/format.h"

namespace board {

// How a configuration string names a store: "&NAME=00410042&" for "AB".
inline Text ConfigNameElement(TextView name) {
  Text element = u"&NAME=";
  for (const char16_t character : name) element += FormatWideString(u"%04x", character);
  return element + u'&';
}

}  // namespace board
