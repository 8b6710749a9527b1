// The rest of what the packaged libraries link against.

#include <cstddef>
#include <cstdint>

#include "platform/status_code.h"

// libpng and FreeType leave a failed operation by longjmp. Only the callee-saved registers count.
asm(R"(
  .pushsection .text.setjmp, "ax"
  .globl _setjmp, setjmp, _longjmp, longjmp, __longjmp_chk
_setjmp:
setjmp:
  mov %rbx, 0(%rdi)
  mov %rbp, 8(%rdi)
  mov %r12, 16(%rdi)
  mov %r13, 24(%rdi)
  mov %r14, 32(%rdi)
  mov %r15, 40(%rdi)
  lea 8(%rsp), %rax
  mov %rax, 48(%rdi)
  mov (%rsp), %rax
  mov %rax, 56(%rdi)
  xor %eax, %eax
  ret
_longjmp:
longjmp:
__longjmp_chk:
  cmp $1, %esi
  adc $0, %esi
  mov %esi, %eax
  mov 0(%rdi), %rbx
  mov 8(%rdi), %rbp
  mov 16(%rdi), %r12
  mov 24(%rdi), %r13
  mov 32(%rdi), %r14
  mov 40(%rdi), %r15
  mov 48(%rdi), %rsp
  jmp *56(%rdi)
  .popsection
)");

extern "C" {

void* memmove(void* destination, const void* source, size_t size);
void* memset(void* destination, int value, size_t size);

[[noreturn]] void abort() { Halt(efi::kDriverIllegalState); }

// The names are the compiler's own.
// NOLINTBEGIN(bugprone-reserved-identifier)
void* __memcpy_chk(void* destination, const void* source, size_t size, size_t room) {
  if (size > room) abort();
  return memmove(destination, source, size);
}

void* __memset_chk(void* destination, int value, size_t size, size_t room) {
  if (size > room) abort();
  return memset(destination, value, size);
}
// NOLINTEND(bugprone-reserved-identifier)

char* getenv(const char*) { return nullptr; }

// An insertion sort: the libraries sort only a few elements.
void qsort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*)) {
  auto* const elements = static_cast<uint8_t*>(base);
  for (size_t i = 1; i < count; ++i) {
    for (uint8_t* b = elements + i * size; b > elements && compare(b - size, b) > 0; b -= size) {
      for (uint8_t* byte = b; byte < b + size; ++byte) {
        const uint8_t moved = *byte;
        *byte = *(byte - size);
        *(byte - size) = moved;
      }
    }
  }
}

// Failed checks, and library features that nothing here turns on: files, error printing, time
// stamps, and numbers as text.
#define STOPS_THE_MACHINE(name) [[noreturn, gnu::alias("abort")]] void name();
STOPS_THE_MACHINE(__stack_chk_fail)
STOPS_THE_MACHINE(exit)
STOPS_THE_MACHINE(__errno_location)
STOPS_THE_MACHINE(strerror)
STOPS_THE_MACHINE(__fprintf_chk)
STOPS_THE_MACHINE(fopen)
STOPS_THE_MACHINE(fclose)
STOPS_THE_MACHINE(fread)
STOPS_THE_MACHINE(fwrite)
STOPS_THE_MACHINE(fputc)
STOPS_THE_MACHINE(fflush)
STOPS_THE_MACHINE(ferror)
STOPS_THE_MACHINE(remove)
STOPS_THE_MACHINE(open)
STOPS_THE_MACHINE(close)
STOPS_THE_MACHINE(read)
STOPS_THE_MACHINE(fcntl)
STOPS_THE_MACHINE(fstat)
STOPS_THE_MACHINE(mmap)
STOPS_THE_MACHINE(munmap)
STOPS_THE_MACHINE(gmtime)
STOPS_THE_MACHINE(strtod)
STOPS_THE_MACHINE(strtol)
STOPS_THE_MACHINE(frexp)
STOPS_THE_MACHINE(modf)

void* stderr = nullptr;

}  // extern "C"
