#pragma once

#include <functional>
#include <vector>

#include "platform/protocols/hardware_access.h"

namespace board {

// The registers that a real board has and q35 lacks. Stand-ins map theirs here; any other access
// goes on to the machine. A singleton.
class Registers {
 public:
  // `offset` counts from the start of the mapped range; `width` is in bytes.
  using Reader = std::function<uint64_t(uint64_t offset, size_t width)>;
  using Writer = std::function<void(uint64_t offset, size_t width, uint64_t value)>;

  void Install();

  // A later range hides an earlier one. Without a writer, writes are ignored.
  void Map(RegisterSpace space, uint64_t address, uint64_t size, Reader read, Writer write = {});

  // Registers that start as zeros and keep what is written. For MSRs, `size` counts registers.
  void MapStorage(RegisterSpace space, uint64_t address, uint64_t size);

  void SetCpuid(uint32_t leaf, const CpuidResult& result);

  // The machine itself, past every mapping.
  const HardwareAccessProtocol& machine() const { return *machine_; }

 private:
  struct Range {
    RegisterSpace space;
    uint64_t address;
    uint64_t size;
    Reader read;
    Writer write;
  };
  struct Leaf {
    uint32_t number;
    CpuidResult result;
  };

  const Range* Find(RegisterSpace space, uint64_t address) const;

  uint64_t Read(RegisterSpace space, uint64_t address, size_t width);
  void Write(RegisterSpace space, uint64_t address, size_t width, uint64_t value);
  void Cpuid(uint32_t leaf, uint32_t subleaf, CpuidResult* result);

  std::vector<Range> ranges_;
  std::vector<Leaf> leaves_;
  std::vector<std::vector<uint8_t>> storage_;
  const HardwareAccessProtocol* machine_ = nullptr;
  HardwareAccessProtocol protocol_{};
};

// The board's one register file, which the board installs first.
Registers& ChipsetRegisters();

}  // namespace board
