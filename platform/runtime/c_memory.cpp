// The C library's allocation, memory and string functions, as far as the image calls them.

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "platform/runtime/heap.h"

namespace {

// The string instructions are fast on hardware but go byte by byte under emulation; vectors are
// good on both.
constexpr size_t kVector = sizeof(__m128i);

void MoveVector(uint8_t* to, const uint8_t* from) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
}

}  // namespace

extern "C" {

void* memmove(void* destination, const void* source, size_t size) {
  auto* to = static_cast<uint8_t*>(destination);
  const auto* from = static_cast<const uint8_t*>(source);
  if (static_cast<size_t>(to - from) >= size) {
    for (; size >= kVector; size -= kVector, to += kVector, from += kVector) MoveVector(to, from);
    while (size-- > 0) *to++ = *from++;
  } else {
    for (; size >= kVector; size -= kVector) MoveVector(to + size - kVector, from + size - kVector);
    while (size-- > 0) to[size] = from[size];
  }
  return destination;
}

void* memcpy(void* destination, const void* source, size_t size) {
  return memmove(destination, source, size);
}

void* memset(void* destination, int value, size_t size) {
  auto* to = static_cast<uint8_t*>(destination);
  const __m128i pattern = _mm_set1_epi8(value);
  for (; size >= kVector; size -= kVector, to += kVector) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), pattern);
  }
  while (size-- > 0) *to++ = value;
  return destination;
}

int memcmp(const void* first, const void* second, size_t size) {
  const auto* a = static_cast<const uint8_t*>(first);
  const auto* b = static_cast<const uint8_t*>(second);
  for (size_t i = 0; i < size; ++i) {
    if (a[i] != b[i]) return a[i] - b[i];
  }
  return 0;
}

void* memchr(const void* block, int value, size_t size) {
  for (auto* byte = static_cast<const uint8_t*>(block); size-- > 0; ++byte) {
    if (*byte == static_cast<uint8_t>(value)) return const_cast<uint8_t*>(byte);
  }
  return nullptr;
}

size_t strlen(const char* text) {
  size_t length = 0;
  while (text[length]) ++length;
  return length;
}

int strncmp(const char* a, const char* b, size_t limit) {
  for (; limit > 0 && *a && *a == *b; --limit) ++a, ++b;
  return limit == 0 ? 0 : static_cast<uint8_t>(*a) - static_cast<uint8_t>(*b);
}

int strcmp(const char* a, const char* b) { return strncmp(a, b, SIZE_MAX); }

char* strcpy(char* destination, const char* source) {
  return static_cast<char*>(memcpy(destination, source, strlen(source) + 1));
}

char* strncpy(char* destination, const char* source, size_t size) {
  for (size_t i = 0; i < size; ++i) destination[i] = *source ? *source++ : '\0';
  return destination;
}

char* strcat(char* destination, const char* source) {
  // Unbounded, as the C library's own is.
  // NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.strcpy)
  strcpy(destination + strlen(destination), source);
  return destination;
}

char* strstr(const char* text, const char* wanted) {
  for (const size_t length = strlen(wanted); strncmp(text, wanted, length) != 0; ++text) {
    if (!*text) return nullptr;
  }
  return const_cast<char*>(text);
}

char* strrchr(const char* text, int character) {
  for (size_t i = strlen(text) + 1; i-- > 0;) {
    if (text[i] == character) return const_cast<char*>(text + i);
  }
  return nullptr;
}

void* malloc(size_t size) { return heap::Allocate(size); }

void free(void* block) { heap::Free(block); }

void* calloc(size_t count, size_t element_size) {
  size_t size = 0;
  if (__builtin_mul_overflow(count, element_size, &size)) return nullptr;
  void* block = malloc(size);
  return block ? memset(block, 0, size) : nullptr;
}

void* realloc(void* block, size_t size) {
  if (block && size <= heap::SizeOf(block)) return block;
  void* larger = malloc(size);
  if (!block || !larger) return larger;
  memcpy(larger, block, heap::SizeOf(block));
  free(block);
  return larger;
}

}  // extern "C"
