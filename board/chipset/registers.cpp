#include "board/chipset/registers.h"

#include "board/replace_protocol.h"
#include "platform/byte_reader.h"
#include "platform/entry.h"
#include "platform/hardware.h"
#include "platform/singleton.h"

namespace board {

void Registers::Install() {
  const auto* earlier = LocateProtocol<HardwareAccessProtocol>();
  machine_ = earlier ? earlier : &Hardware::kInstructions;
  protocol_ = {PROTOCOL_FUNCTION(Registers::Read), PROTOCOL_FUNCTION(Registers::Write),
               PROTOCOL_FUNCTION(Registers::Cpuid), machine_->TimeStampCounter};
  IgnoreStatus(ReplaceProtocol(protocol_), "the registers protocol fails only when memory is gone");
}

void Registers::Map(RegisterSpace space, uint64_t address, uint64_t size, Reader read,
                    Writer write) {
  ranges_.insert(ranges_.begin(), {space, address, size, std::move(read), std::move(write)});
}

void Registers::MapStorage(RegisterSpace space, uint64_t address, uint64_t size) {
  const size_t unit = space == RegisterSpace::Msr ? sizeof(uint64_t) : 1;
  const MutableBytes storage = storage_.emplace_back(size * unit);
  const auto cell = [=](uint64_t offset, size_t width) {
    return Slice(storage, offset * unit, width).value_or(MutableBytes());
  };
  Map(
      space, address, size,
      [=](uint64_t offset, size_t width) { return LoadUnsigned(cell(offset, width)); },
      [=](uint64_t offset, size_t width, uint64_t value) {
        StoreUnsigned(cell(offset, width), value);
      });
}

void Registers::SetCpuid(uint32_t leaf, const CpuidResult& result) {
  leaves_.push_back({leaf, result});
}

const Registers::Range* Registers::Find(RegisterSpace space, uint64_t address) const {
  for (const Range& range : ranges_) {
    if (range.space == space && address - range.address < range.size) return &range;
  }
  return nullptr;
}

uint64_t Registers::Read(RegisterSpace space, uint64_t address, size_t width) {
  const Range* range = Find(space, address);
  return range ? range->read(address - range->address, width)
               : machine_->Read(space, address, width);
}

void Registers::Write(RegisterSpace space, uint64_t address, size_t width, uint64_t value) {
  const Range* range = Find(space, address);
  if (!range) return machine_->Write(space, address, width, value);
  if (range->write) range->write(address - range->address, width, value);
}

void Registers::Cpuid(uint32_t leaf, uint32_t subleaf, CpuidResult* result) {
  machine_->Cpuid(leaf, subleaf, result);
  for (const Leaf& emulated : leaves_) {
    if (emulated.number == leaf) *result = emulated.result;
  }
}

Registers& ChipsetRegisters() { return Singleton<Registers>(); }

}  // namespace board
