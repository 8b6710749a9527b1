#pragma once

#include <unordered_map>
#include <vector>

#include "platform/bytes.h"
#include "platform/efi/boot_services.h"
#include "tests/host/fake/service.h"

namespace fake {

// The pool and the page allocator. Blocks come filled with a pattern, not with zeros.
//
// Its memory map describes a q35 machine with this much memory: the holes and windows of that
// machine lie where they do there, and its entries are further apart than the descriptor is long.
class Memory : public Service<Memory> {
 public:
  explicit Memory(uint32_t megabytes);
  ~Memory();
  void Fill(efi::BootServices& table);

  size_t pool_blocks() const { return pool_.size(); }

  // Pool blocks above this size are refused.
  size_t largest_block = size_t{1} << 30;

 private:
  Status AllocatePool(efi::MemoryType type, size_t size, void** block);
  Status FreePool(void* block);
  Status AllocatePages(efi::AllocateType, efi::MemoryType, size_t pages, uint64_t* address);
  Status FreePages(uint64_t address, size_t pages);
  Status GetMemoryMap(size_t* size, efi::MemoryDescriptor* map, size_t* key,
                      size_t* descriptor_size, uint32_t* descriptor_version);

  ByteVector map_;

  std::unordered_map<void*, size_t> pool_;
  std::unordered_map<void*, size_t> pages_;
};

// The common ending of a query: sets `*size`, and copies if the caller's buffer is large enough.
Status CopyOut(Bytes answer, size_t* size, void* buffer);

}  // namespace fake
