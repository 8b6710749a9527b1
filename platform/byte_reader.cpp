#include "platform/byte_reader.h"

#include <algorithm>

Bytes ByteReader::Take(size_t count) {
  if (count > remaining()) {
    Fail();
    return {};
  }
  const Bytes taken = bytes_.subspan(position_, count);
  position_ += count;
  return taken;
}

Text ByteReader::TerminatedText() {
  Text text;
  while (const char16_t character = U16()) text += character;
  return ok_ ? text : Text();
}

std::string_view ByteReader::TerminatedAscii() {
  const Bytes rest = PeekRest();
  const size_t length = std::find(rest.begin(), rest.end(), 0) - rest.begin();
  Skip(length + 1);
  return {reinterpret_cast<const char*>(rest.data()), ok_ ? length : 0};
}

void ByteReader::Seek(size_t position) {
  if (!ok_ || position > bytes_.size()) return Fail();
  position_ = position;
}

void ByteReader::Align(size_t alignment) {
  position_ = std::min(AlignUp(position_, alignment), bytes_.size());
}

void ByteReader::Fail() {
  ok_ = false;
  position_ = bytes_.size();
}
