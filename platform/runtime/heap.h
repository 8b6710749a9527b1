#pragma once

#include <cstddef>

// The image's own allocator, behind malloc and new. The firmware's pool is slow and wasteful for
// the many small blocks of a user interface, so those are cut from larger ones and kept on free
// lists. Safe in notify functions and inside a LibraryCall. Blocks are 16-byte aligned.
namespace heap {

// Null when memory is exhausted.
void* Allocate(size_t size);
void Free(void* block);
size_t SizeOf(const void* block);

// Returns all small blocks to the firmware, for an image that is about to be unloaded.
void ReleaseAll();

}  // namespace heap
