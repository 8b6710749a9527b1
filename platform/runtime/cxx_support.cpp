// What the compiler and the standard containers expect of a C++ library.

#include <cstdlib>
#include <new>

#include "platform/runtime/heap.h"
#include "platform/status_code.h"

// A container cannot report failure, so stop before anything half-made is stored.
void* operator new(size_t size) {
  void* block = heap::Allocate(size);
  if (!block) Halt(efi::kDriverOutOfResources);
  return block;
}

void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return heap::Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return heap::Allocate(size); }
void operator delete(void* block) noexcept { heap::Free(block); }
void operator delete[](void* block) noexcept { heap::Free(block); }
void operator delete(void* block, size_t) noexcept { heap::Free(block); }
void operator delete[](void* block, size_t) noexcept { heap::Free(block); }

namespace std {

const nothrow_t nothrow;

void __throw_bad_alloc() { Halt(efi::kDriverOutOfResources); }
void __throw_bad_array_new_length() { Halt(efi::kDriverOutOfResources); }
void __throw_length_error(const char*) { Halt(efi::kDriverOutOfResources); }
void __throw_bad_function_call() { abort(); }
void __throw_logic_error(const char*) { abort(); }
void __throw_out_of_range(const char*) { abort(); }
void __throw_out_of_range_fmt(const char*, ...) { abort(); }

}  // namespace std

extern "C" {
// The names are the compiler's own.
// NOLINTBEGIN(bugprone-reserved-identifier)

void __cxa_pure_virtual() { abort(); }

// Static objects live until the image goes.
void* __dso_handle = nullptr;
int __cxa_atexit(void (*)(void*), void*, void*) { return 0; }

// NOLINTEND(bugprone-reserved-identifier)

}  // extern "C"
