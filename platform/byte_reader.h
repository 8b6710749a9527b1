#pragma once

#include <optional>

#include "platform/bytes.h"
#include "platform/text.h"

// The one way to read untrusted bytes. A read that does not fit gives zeros or nothing and marks
// the reader as failed for good, so a parser can read a whole record and test ok() once.
class ByteReader {
 public:
  explicit ByteReader(Bytes bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  size_t position() const { return position_; }
  size_t remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return remaining() == 0; }

  // Little-endian numbers and binding structures, at any alignment.
  template <Plain T>
  T Read() {
    T value{};
    CopyBytes(AsMutableBytes(value), Take(sizeof value));
    return value;
  }
  uint8_t U8() { return Read<uint8_t>(); }
  uint16_t U16() { return Read<uint16_t>(); }
  uint32_t U32() { return Read<uint32_t>(); }
  uint64_t U64() { return Read<uint64_t>(); }

  uint16_t BigU16() { return __builtin_bswap16(U16()); }
  uint32_t BigU32() { return __builtin_bswap32(U32()); }

  // Views into the bytes being read.
  Bytes Take(size_t count);
  Bytes TakeRest() { return Take(remaining()); }
  Bytes PeekRest() const { return bytes_.subspan(position_); }

  // Text up to a terminator, which must be there and is consumed.
  Text TerminatedText();
  std::string_view TerminatedAscii();

  void Skip(size_t count) { Take(count); }
  void Seek(size_t position);

  // Skips padding up to a multiple of `alignment`; the end of the bytes is as good.
  void Align(size_t alignment);

  // For a parser that finds a value it cannot accept. Nothing remains afterwards.
  void Fail();

 private:
  Bytes bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

// The part [offset, offset + length) of `bytes`, if it lies inside.
template <typename Byte>
std::optional<std::span<Byte>> Slice(std::span<Byte> bytes, uint64_t offset, uint64_t length) {
  if (!FitsWithin(offset, length, bytes.size())) return std::nullopt;
  return bytes.subspan(offset, length);
}

// The value at `offset`, if it lies inside.
template <Plain T>
std::optional<T> ReadAt(Bytes bytes, size_t offset = 0) {
  ByteReader reader(bytes);
  reader.Seek(offset);
  const T value = reader.Read<T>();
  return reader.ok() ? std::optional(value) : std::nullopt;
}

// All the whole values that `bytes` holds, such as the numbers of BootOrder.
template <Plain T>
std::vector<T> ReadArray(Bytes bytes) {
  std::vector<T> values(bytes.size() / sizeof(T));
  CopyBytes(MutableBytesAt(values.data(), values.size() * sizeof(T)), bytes);
  return values;
}
