#include "bench/heap_meter.h"

#include <malloc.h>

#include <algorithm>

namespace {

// Plain globals, because the allocator is called before anything could be constructed.
int64_t bytes_in_use = 0;
int64_t peak_bytes = 0;

void* Count(void* block) {
  bytes_in_use += malloc_usable_size(block);
  peak_bytes = std::max(peak_bytes, bytes_in_use);
  return block;
}

void Uncount(void* block) { bytes_in_use -= malloc_usable_size(block); }

}  // namespace

// These take the place of the C library's functions, and hand on to its own.
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

void* malloc(size_t size) noexcept { return Count(__libc_malloc(size)); }

void* calloc(size_t count, size_t size) noexcept { return Count(__libc_calloc(count, size)); }

void* realloc(void* block, size_t size) noexcept {
  Uncount(block);
  return Count(__libc_realloc(block, size));
}

void free(void* block) noexcept {
  Uncount(block);
  __libc_free(block);
}
}

namespace bench {

HeapMeter::HeapMeter() : baseline_(bytes_in_use) { peak_bytes = bytes_in_use; }

int64_t HeapMeter::BytesInUse() const { return bytes_in_use - baseline_; }

int64_t HeapMeter::PeakBytes() const { return peak_bytes - baseline_; }

}  // namespace bench
