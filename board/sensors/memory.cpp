#include "board/sensors/memory.h"

#include <vector>

#include "board/chipset/registers.h"
#include "platform/byte_reader.h"
#include "platform/pci_config_window.h"
#include "platform/protocols/board_sensors.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

constexpr uint8_t kSlotA1 = 0;
constexpr uint8_t kSlotB1 = 2;
constexpr uint64_t kMegabyte = uint64_t{1} << 20;
constexpr uint64_t kModuleStep = 64 * kMegabyte;
// Room for the entries that appear between asking for the size and reading the map.
constexpr size_t kSpareDescriptors = 8;

constexpr uint32_t kChannelBlocks[] = {0x50000, 0x150000};

struct TimingRegister {
  uint32_t offset;
  uint32_t value;
};

constexpr uint32_t Fields(uint32_t third, uint32_t second, uint32_t first, uint32_t lowest) {
  return third << 24 | second << 16 | first << 8 | lowest;
}

// DDR4-2400 at 17-17-17-39.
constexpr TimingRegister kTimings[] = {
    {0x200, 36},                           // The clock, in thirds of 100 MHz.
    {0x204, Fields(17, 17, 39, 17)},       // tRCDWR, tRCDRD, tRAS, tCL.
    {0x208, Fields(0, 17, 0, 56)},         // tRP, tRC.
    {0x20C, Fields(9, 0, 6, 4)},           // tRTP, tRRD_L, tRRD_S.
    {0x210, 26},                           // tFAW.
    {0x214, Fields(0, 9, 3, 12)},          // tWTR_L, tWTR_S, tCWL.
    {0x218, 18},                           // tWR.
    {0x260, 192 << 22 | 312 << 11 | 420},  // tRFC4, tRFC2, tRFC.
};

uint32_t ReadManagementRegister(uint32_t address) {
  for (const uint32_t block : kChannelBlocks) {
    for (const TimingRegister& timing : kTimings) {
      if (address == block + timing.offset) return timing.value;
    }
  }
  return 0;
}

bool IsMemory(const efi::MemoryDescriptor& range) {
  switch (range.Type) {
    case efi::MemoryType::MappedIo:
    case efi::MemoryType::MappedIoPortSpace:
    case efi::MemoryType::PalCode:
      return false;
    case efi::MemoryType::Reserved:
      return range.Attribute & efi::kMemoryWriteBack;
    default:
      return true;
  }
}

Status EFIAPI GetDimm(uint8_t slot, DimmRecord* record) {
  if (slot != kSlotA1 && slot != kSlotB1) return Status::NotFound;
  *record = {u"Vellum", FittedMemory().module_megabytes(), kMemoryMegahertz};
  return Status::Success;
}

constexpr DimmDataProtocol kModules{GetDimm};

}  // namespace

Memory& FittedMemory() { return Singleton<Memory>(); }

uint64_t MappedMemoryBytes() {
  size_t size = 0, key = 0, descriptor_size = 0;
  uint32_t version = 0;
  if (BootServices().GetMemoryMap(&size, nullptr, &key, &descriptor_size, &version) !=
          Status::BufferTooSmall ||
      descriptor_size < sizeof(efi::MemoryDescriptor)) {
    return 0;
  }
  size += kSpareDescriptors * descriptor_size;
  std::vector<uint8_t> map(size);
  if (IsError(BootServices().GetMemoryMap(&size,
                                          reinterpret_cast<efi::MemoryDescriptor*>(map.data()),
                                          &key, &descriptor_size, &version))) {
    return 0;
  }
  uint64_t bytes = 0;
  for (size_t at = 0; at + sizeof(efi::MemoryDescriptor) <= size; at += descriptor_size) {
    const auto range = ReadAt<efi::MemoryDescriptor>(map, at);
    if (range && IsMemory(*range)) bytes += range->NumberOfPages * efi::kPageSize;
  }
  return bytes;
}

uint32_t ModuleMegabytesFor(uint64_t bytes) {
  const uint64_t module = (bytes / 2 + kModuleStep - 1) / kModuleStep * kModuleStep;
  return module / kMegabyte;
}

void Memory::Install() {
  module_megabytes_ = ModuleMegabytesFor(MappedMemoryBytes());
  InstallFixedProtocol(kModules);
  Registers& registers = ChipsetRegisters();
  registers.Map(
      RegisterSpace::Memory, kManagementIndex, sizeof(uint32_t),
      [this](uint64_t, size_t) { return selected_register_; },
      [this](uint64_t, size_t, uint64_t value) { selected_register_ = value; });
  registers.Map(RegisterSpace::Memory, kManagementData, sizeof(uint32_t),
                [this](uint64_t, size_t) { return ReadManagementRegister(selected_register_); });
}

}  // namespace board
