#include "tests/host/fake/large_allocations.h"

#include "tests/host/fake/project_files.h"

namespace fake {
namespace {

LargeAllocations* watching = nullptr;

}  // namespace

LargeAllocations::LargeAllocations(std::optional<size_t> refused) : refused_(refused) {
  if (watching) Die("LargeAllocations: one at a time");
  watching = this;
}

LargeAllocations::~LargeAllocations() { watching = nullptr; }

bool LargeAllocations::Refuses(size_t size) {
  if (!watching || size < kLarge) return false;
  return watching->refused_ == watching->count_++;
}

}  // namespace fake

// The test programs are linked with --wrap=calloc, which sends the calls of their own code here.
extern "C" {
void* __real_calloc(size_t count, size_t size);

void* __wrap_calloc(size_t count, size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  return fake::LargeAllocations::Refuses(count * size) ? nullptr : __real_calloc(count, size);
}
}
