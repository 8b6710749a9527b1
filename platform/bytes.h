#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

using Bytes = std::span<const uint8_t>;
using MutableBytes = std::span<uint8_t>;

// For small sizes that the program chooses. Sizes from outside go into a Buffer, which can fail.
using ByteVector = std::vector<uint8_t>;

// A number, enumeration or binding structure: something whose bytes are its value.
template <typename T>
concept Plain = std::is_trivially_copyable_v<T> && !requires(T view) {
  view.data();
  typename T::const_pointer;
  requires !std::is_aggregate_v<T>;
};

// The bytes of one object.
template <Plain T>
Bytes AsBytes(const T& object) {
  return {reinterpret_cast<const uint8_t*>(&object), sizeof object};
}

template <Plain T>
MutableBytes AsMutableBytes(T& object) {
  return {reinterpret_cast<uint8_t*>(&object), sizeof object};
}

// The bytes of the elements of a vector, string, view or span.
template <typename Container>
Bytes ElementBytes(const Container& elements) {
  return {reinterpret_cast<const uint8_t*>(elements.data()),
          elements.size() * sizeof *elements.data()};
}

// A pointer and size as they arrive through a protocol; a null pointer gives no bytes.
inline Bytes BytesAt(const void* data, size_t size) {
  return {static_cast<const uint8_t*>(data), data ? size : 0};
}

inline MutableBytes MutableBytesAt(void* data, size_t size) {
  return {static_cast<uint8_t*>(data), data ? size : 0};
}

// Whether [offset, offset + length) lies within `size` bytes, without overflowing.
constexpr bool FitsWithin(uint64_t offset, uint64_t length, uint64_t size) {
  return offset <= size && length <= size - offset;
}

// `alignment` is a power of two.
constexpr size_t AlignUp(size_t value, size_t alignment) {
  return (value + alignment - 1) & ~(alignment - 1);
}

inline ByteVector ToVector(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

bool SameBytes(Bytes a, Bytes b);
bool IsAllZero(Bytes bytes);

// Copies as much as fits and returns that count. The two may overlap.
size_t CopyBytes(MutableBytes destination, Bytes source);

// Zeroes memory in a way that the compiler may not drop.
void WipeBytes(MutableBytes bytes);

// The little-endian number in the first eight bytes or fewer.
uint64_t LoadUnsigned(Bytes bytes);

// Stores `value` little-endian over all of `bytes`, cut or zero-extended to fit.
void StoreUnsigned(MutableBytes bytes, uint64_t value);

// The sum modulo 256, as table checksums use it.
uint8_t SumOfBytes(Bytes bytes);
