#include "platform/runtime/heap.h"

#include <utility>

#include "platform/runtime/processor.h"
#include "platform/services.h"

namespace heap {
namespace {

constexpr size_t kAlignment = 16;
constexpr size_t kLargestSmallBlock = 1024;
constexpr size_t kSlabSize = 64 * 1024 - 64;  // Leaves the pool room for its own records.

struct alignas(kAlignment) Header {
  size_t size;
  void* link;  // A free small block: the next. A large one: its pool block. A slab: the one before.
};

constinit Header* free_lists[kLargestSmallBlock / kAlignment + 1] = {};
constinit Header* newest_slab = nullptr;
constinit size_t slab_used = kSlabSize;

// Masks interrupts, and with them notify functions.
class Exclusive {
 public:
  ~Exclusive() { processor::RestoreInterrupts(enabled_); }

 private:
  bool enabled_ = processor::MaskInterrupts();
};

// The pool services unmask interrupts. A calling library's data is safe meanwhile, since its frames
// lie above ours, but it needs the mask and the FS base back.
template <typename Service>
void CallPool(Service service) {
  const bool was_masked = !processor::AreInterruptsEnabled();
  service();
  if (!was_masked) return;
  processor::MaskInterrupts();
  processor::PointFsAtThreadBlock();
}

Header* AllocateLarge(size_t size) {
  void* block = nullptr;
  if (size > SIZE_MAX / 2) return nullptr;
  CallPool([&] {
    const size_t padded = size + sizeof(Header) + kAlignment;
    if (IsError(BootServices().AllocatePool(efi::MemoryType::BootServicesData, padded, &block))) {
      block = nullptr;
    }
  });
  if (!block) return nullptr;
  auto* header = reinterpret_cast<Header*>(AlignUp(reinterpret_cast<size_t>(block), kAlignment));
  *header = {size, block};
  return header;
}

void FreeLarge(Header* header) {
  CallPool([&] {
    IgnoreStatus(BootServices().FreePool(header->link),
                 "a block that cannot be freed is lost either way");
  });
}

Header* TakeSmall(size_t size) {
  const Exclusive exclusive;
  if (Header*& first = free_lists[size / kAlignment]) {
    return std::exchange(first, static_cast<Header*>(first->link));
  }
  if (slab_used + sizeof(Header) + size > kSlabSize) return nullptr;
  Header* header = newest_slab + slab_used / sizeof(Header);
  slab_used += sizeof(Header) + size;
  header->size = size;
  return header;
}

bool AddSlab() {
  Header* block = AllocateLarge(kSlabSize);
  if (!block) return false;
  const Exclusive exclusive;
  Header* slab = block + 1;
  slab->link = std::exchange(newest_slab, slab);
  slab_used = sizeof(Header);
  return true;
}

Header* AllocateSmall(size_t size) {
  for (;;) {
    if (Header* header = TakeSmall(size)) return header;
    if (!AddSlab()) return nullptr;
  }
}

}  // namespace

void* Allocate(size_t size) {
  Header* header =
      size > kLargestSmallBlock ? AllocateLarge(size) : AllocateSmall(AlignUp(size, kAlignment));
  return header ? header + 1 : nullptr;
}

void Free(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->size > kLargestSmallBlock) return FreeLarge(header);
  const Exclusive exclusive;
  header->link = std::exchange(free_lists[header->size / kAlignment], header);
}

size_t SizeOf(const void* block) { return (static_cast<const Header*>(block) - 1)->size; }

void ReleaseAll() {
  while (newest_slab) Free(std::exchange(newest_slab, static_cast<Header*>(newest_slab->link)));
}

}  // namespace heap
