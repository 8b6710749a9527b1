#include "platform/bytes.h"

#include <algorithm>
#include <numeric>

bool SameBytes(Bytes a, Bytes b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

bool IsAllZero(Bytes bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte == 0; });
}

size_t CopyBytes(MutableBytes destination, Bytes source) {
  const size_t count = std::min(destination.size(), source.size());
  if (count != 0) std::memmove(destination.data(), source.data(), count);
  return count;
}

void WipeBytes(MutableBytes bytes) {
  std::fill(bytes.begin(), bytes.end(), 0);
  asm volatile("" : : "r"(bytes.data()) : "memory");
}

uint64_t LoadUnsigned(Bytes bytes) {
  uint64_t value = 0;
  CopyBytes(AsMutableBytes(value), bytes);
  return value;
}

void StoreUnsigned(MutableBytes bytes, uint64_t value) {
  const size_t stored = CopyBytes(bytes, AsBytes(value));
  std::fill(bytes.begin() + stored, bytes.end(), 0);
}

uint8_t SumOfBytes(Bytes bytes) { return std::accumulate(bytes.begin(), bytes.end(), 0u); }
