#include "board/chipset/legacy_region.h"

#include <algorithm>

#include "board/chipset/registers.h"
#include "platform/bytes.h"
#include "platform/entry.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

constexpr uint32_t kSystemConfigurationMsr = 0xC0010010;
// One register for each 32 KiB from E0000 up, and in it one byte for each page.
constexpr uint32_t kMemoryTypeMsrs = 0x26C;
constexpr size_t kRegisterOfPage = 2;
constexpr uint8_t kWritesReachDram = 0x08;

}  // namespace

void LegacyRegion::Install() {
  Registers& registers = ChipsetRegisters();
  registers.MapStorage(RegisterSpace::Msr, kSystemConfigurationMsr, 1);
  registers.Map(
      RegisterSpace::Msr, kMemoryTypeMsrs, memory_types_.size(),
      [this](uint64_t index, size_t) { return memory_types_[index]; },
      [this](uint64_t index, size_t, uint64_t value) { memory_types_[index] = value; });

  const auto at = [this](uint64_t offset, size_t width) {
    return MutableBytes(page_).subspan(offset, std::min(width, page_.size() - offset));
  };
  registers.Map(
      RegisterSpace::Memory, kAddress, page_.size(),
      [at](uint64_t offset, size_t width) { return LoadUnsigned(at(offset, width)); },
      [this, at](uint64_t offset, size_t width, uint64_t value) {
        if (IsWritable()) StoreUnsigned(at(offset, width), value);
      });

  protocol_ = {nullptr, PROTOCOL_FUNCTION(LegacyRegion::Copy)};
  InstallFixedProtocol(protocol_);
}

bool LegacyRegion::IsWritable() const { return memory_types_[kRegisterOfPage] & kWritesReachDram; }

Status LegacyRegion::Copy(const void* source, uint32_t alignment, uint32_t size,
                          LegacyRegionProtocol::Block* copy) {
  const size_t offset = AlignUp(used_, std::max(alignment, 1u));
  if (!FitsWithin(offset, size, page_.size())) return Status::OutOfResources;
  used_ = offset + CopyBytes(MutableBytes(page_).subspan(offset), BytesAt(source, size));
  if (copy) *copy = {kAddress + offset, size};
  return Status::Success;
}

LegacyRegion& UpperMemory() { return Singleton<LegacyRegion>(); }

}  // namespace board
