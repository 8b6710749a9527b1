#pragma once

#include <memory>

#include "platform/bytes.h"
#include "platform/text.h"

// Pool blocks: the memory that changes hands across a protocol.

struct PoolFree {
  void operator()(const void* block) const;
};

// Owns a block that another driver allocated, or one on its way to another driver (release()).
template <typename T>
using PoolPtr = std::unique_ptr<T, PoolFree>;

// All three give null when the pool is exhausted.
void* MallocZ(size_t size);
PoolPtr<uint8_t> CopyToPool(Bytes bytes);
PoolPtr<char16_t> CopyToPool(TextView text);

// Copies and frees a terminated text that a protocol returned; null is empty.
Text TakePoolText(char16_t* text);
