#pragma once

#include <utility>

#include "platform/bytes.h"
#include "platform/text.h"

// Stores `value` at `offset`. Returns false, and stores nothing, if it does not fit.
template <Plain T>
bool WriteAt(MutableBytes bytes, size_t offset, const T& value) {
  if (!FitsWithin(offset, sizeof value, bytes.size())) return false;
  CopyBytes(bytes.subspan(offset), AsBytes(value));
  return true;
}

// Builds a record, packet or variable from front to back.
class ByteWriter {
 public:
  // Little-endian numbers and binding structures.
  template <Plain T>
  ByteWriter& Write(const T& value) {
    return Append(AsBytes(value));
  }
  ByteWriter& U8(uint8_t value) { return Write(value); }
  ByteWriter& U16(uint16_t value) { return Write(value); }
  ByteWriter& U32(uint32_t value) { return Write(value); }
  ByteWriter& U64(uint64_t value) { return Write(value); }

  ByteWriter& BigU16(uint16_t value) { return U16(__builtin_bswap16(value)); }
  ByteWriter& BigU32(uint32_t value) { return U32(__builtin_bswap32(value)); }

  ByteWriter& Append(Bytes bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  ByteWriter& Fill(size_t count, uint8_t value = 0) {
    bytes_.resize(size() + count, value);
    return *this;
  }
  ByteWriter& Align(size_t alignment) { return Fill(AlignUp(size(), alignment) - size()); }
  ByteWriter& TerminatedText(TextView text) { return Append(ElementBytes(text)).U16(0); }
  ByteWriter& TerminatedAscii(std::string_view text) { return Append(ElementBytes(text)).U8(0); }

  // Fills in a length or checksum that was written as a placeholder.
  template <Plain T>
  void Patch(size_t offset, const T& value) {
    WriteAt(bytes_, offset, value);
  }

  size_t size() const { return bytes_.size(); }
  Bytes bytes() const { return bytes_; }
  ByteVector Take() { return std::exchange(bytes_, {}); }

 private:
  ByteVector bytes_;
};
