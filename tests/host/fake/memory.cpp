#include "tests/host/fake/memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <utility>

#include "tests/host/fake/project_files.h"

namespace fake {
namespace {

constexpr int kFreshMemory = 0xAF;

}  // namespace

Memory::~Memory() {
  for (const auto& [block, size] : pool_) std::free(block);
  for (const auto& [block, size] : pages_) munmap(block, size);
}

void Memory::Fill(efi::BootServices& table) {
  table.AllocatePool = FAKE_SERVICE(Memory::AllocatePool);
  table.FreePool = FAKE_SERVICE(Memory::FreePool);
  table.AllocatePages = FAKE_SERVICE(Memory::AllocatePages);
  table.FreePages = FAKE_SERVICE(Memory::FreePages);
}

Status Memory::AllocatePool(efi::MemoryType, size_t size, void** block) {
  if (size > largest_block) return Status::OutOfResources;
  *block = std::memset(std::malloc(size), kFreshMemory, size);
  pool_[*block] = size;
  return Status::Success;
}

Status Memory::FreePool(void* block) {
  if (!block) return Status::InvalidParameter;
  if (pool_.erase(block) == 0) Die("FreePool of what is not a pool block");
  std::free(block);
  return Status::Success;
}

Status Memory::AllocatePages(efi::AllocateType type, efi::MemoryType, size_t pages,
                             uint64_t* address) {
  const size_t size = pages * efi::kPageSize;
  if (type == efi::AllocateType::Address) return Status::NotFound;
  void* block =
      mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
  if (block == MAP_FAILED) return Status::OutOfResources;
  pages_[std::memset(block, kFreshMemory, size)] = size;
  *address = reinterpret_cast<uint64_t>(block);
  return Status::Success;
}

Status Memory::FreePages(uint64_t address, size_t pages) {
  void* block = reinterpret_cast<void*>(address);
  if (pages_.erase(block) == 0) return Status::NotFound;
  munmap(block, pages * efi::kPageSize);
  return Status::Success;
}

Status CopyOut(Bytes answer, size_t* size, void* buffer) {
  if (!size) return Status::InvalidParameter;
  if (std::exchange(*size, answer.size()) < answer.size()) return Status::BufferTooSmall;
  if (!buffer && !answer.empty()) return Status::InvalidParameter;
  CopyBytes(MutableBytesAt(buffer, answer.size()), answer);
  return Status::Success;
}

}  // namespace fake
