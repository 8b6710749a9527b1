#include "tests/host/fake/memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "tests/host/fake/project_files.h"

namespace fake {
namespace {

constexpr int kFreshMemory = 0xAF;

constexpr uint64_t kMegabyte = uint64_t{1} << 20;
constexpr uint64_t kFourGigabytes = uint64_t{4} << 30;
// Above this much the machine keeps only 2 GB below the device windows.
constexpr uint64_t kLargestLowMemory = 2816 * kMegabyte;
constexpr uint64_t kLowMemoryIfLarger = 2048 * kMegabyte;
constexpr uint64_t kLegacyHole = 0xA0000;
constexpr uint64_t kFirstMegabyte = kMegabyte;
constexpr uint64_t kFirmwareReserve = 8 * kMegabyte;
constexpr uint64_t kAcpiTables = kMegabyte;
constexpr uint64_t kPciExpressWindow = 0xB0000000;
constexpr uint64_t kFlashWindow = 0xFFC00000;
constexpr size_t kDescriptorSize = 48;
constexpr uint32_t kDescriptorVersion = 1;
constexpr uint64_t kUncached = 0x1;

ByteVector MapOf(uint32_t megabytes) {
  const uint64_t size = megabytes * kMegabyte;
  const uint64_t low = size > kLargestLowMemory ? kLowMemoryIfLarger : size;
  ByteVector map;
  const auto add = [&](efi::MemoryType type, uint64_t start, uint64_t end, uint64_t attribute) {
    const efi::MemoryDescriptor range{type, start, 0, (end - start) / efi::kPageSize, attribute};
    const size_t at = map.size();
    map.resize(at + kDescriptorSize);
    std::memcpy(map.data() + at, &range, sizeof range);
  };
  using Type = efi::MemoryType;
  const uint64_t cached = kUncached | efi::kMemoryWriteBack;
  add(Type::Conventional, 0, kLegacyHole, cached);
  add(Type::BootServicesData, kFirstMegabyte, 2 * kFirstMegabyte, cached);
  add(Type::Conventional, 2 * kFirstMegabyte, low - kFirmwareReserve - kAcpiTables, cached);
  add(Type::AcpiNvs, low - kFirmwareReserve - kAcpiTables, low - kFirmwareReserve, cached);
  add(Type::Reserved, low - kFirmwareReserve, low, cached);
  add(Type::Reserved, kPciExpressWindow, kPciExpressWindow + 256 * kMegabyte, kUncached);
  add(Type::MappedIo, kFlashWindow, kFourGigabytes, kUncached);
  if (size > low) add(Type::Conventional, kFourGigabytes, kFourGigabytes + size - low, cached);
  return map;
}

}  // namespace

Memory::Memory(uint32_t megabytes) : map_(MapOf(megabytes)) {}

Memory::~Memory() {
  for (const auto& [block, size] : pool_) std::free(block);
  for (const auto& [block, size] : pages_) munmap(block, size);
}

void Memory::Fill(efi::BootServices& table) {
  table.AllocatePool = FAKE_SERVICE(Memory::AllocatePool);
  table.FreePool = FAKE_SERVICE(Memory::FreePool);
  table.AllocatePages = FAKE_SERVICE(Memory::AllocatePages);
  table.FreePages = FAKE_SERVICE(Memory::FreePages);
  table.GetMemoryMap = FAKE_SERVICE(Memory::GetMemoryMap);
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

Status Memory::GetMemoryMap(size_t* size, efi::MemoryDescriptor* map, size_t* key,
                            size_t* descriptor_size, uint32_t* descriptor_version) {
  if (!key || !descriptor_size || !descriptor_version) return Status::InvalidParameter;
  *key = 1;
  *descriptor_size = kDescriptorSize;
  *descriptor_version = kDescriptorVersion;
  return CopyOut(map_, size, map);
}

Status CopyOut(Bytes answer, size_t* size, void* buffer) {
  if (!size) return Status::InvalidParameter;
  if (std::exchange(*size, answer.size()) < answer.size()) return Status::BufferTooSmall;
  if (!buffer && !answer.empty()) return Status::InvalidParameter;
  CopyBytes(MutableBytesAt(buffer, answer.size()), answer);
  return Status::Success;
}

}  // namespace fake
