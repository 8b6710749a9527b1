#include "platform/hardware.h"

#include "platform/services.h"
#include "platform/singleton.h"

namespace {

uint32_t ReadPort(uint16_t port, size_t width) {
  uint32_t value = 0;
  if (width == 1) asm volatile("inb %w1, %b0" : "+a"(value) : "d"(port));
  if (width == 2) asm volatile("inw %w1, %w0" : "+a"(value) : "d"(port));
  if (width == 4) asm volatile("inl %w1, %0" : "+a"(value) : "d"(port));
  return value;
}

void WritePort(uint16_t port, size_t width, uint32_t value) {
  if (width == 1) asm volatile("outb %b0, %w1" : : "a"(value), "d"(port));
  if (width == 2) asm volatile("outw %w0, %w1" : : "a"(value), "d"(port));
  if (width == 4) asm volatile("outl %0, %w1" : : "a"(value), "d"(port));
}

uint32_t ReadMapped(uint64_t address, size_t width) {
  if (width == 1) return *reinterpret_cast<volatile uint8_t*>(address);
  if (width == 2) return *reinterpret_cast<volatile uint16_t*>(address);
  return *reinterpret_cast<volatile uint32_t*>(address);
}

void WriteMapped(uint64_t address, size_t width, uint32_t value) {
  if (width == 1) *reinterpret_cast<volatile uint8_t*>(address) = value;
  if (width == 2) *reinterpret_cast<volatile uint16_t*>(address) = value;
  if (width == 4) *reinterpret_cast<volatile uint32_t*>(address) = value;
}

uint64_t EFIAPI ReadRegister(RegisterSpace space, uint64_t address, size_t width) {
  if (space == RegisterSpace::Port) return ReadPort(address, width);
  if (space == RegisterSpace::Memory) return ReadMapped(address, width);
  uint32_t low = 0;
  uint32_t high = 0;
  asm volatile("rdmsr" : "=a"(low), "=d"(high) : "c"(address));
  return uint64_t{high} << 32 | low;
}

void EFIAPI WriteRegister(RegisterSpace space, uint64_t address, size_t width, uint64_t value) {
  if (space == RegisterSpace::Port) return WritePort(address, width, value);
  if (space == RegisterSpace::Memory) return WriteMapped(address, width, value);
  asm volatile("wrmsr" : : "a"(value), "d"(value >> 32), "c"(address));
}

void EFIAPI ExecuteCpuid(uint32_t leaf, uint32_t subleaf, CpuidResult* result) {
  asm volatile("cpuid"
               : "=a"(result->eax), "=b"(result->ebx), "=c"(result->ecx), "=d"(result->edx)
               : "a"(leaf), "c"(subleaf));
}

uint64_t EFIAPI ReadTimeStampCounter() { return __builtin_ia32_rdtsc(); }

// Chosen at the first access, so a board publishes its protocol before the driver starts.
class ChosenAccess {
 public:
  const HardwareAccessProtocol* operator->() const {
    return board_ ? board_ : &Hardware::kInstructions;
  }

 private:
  const HardwareAccessProtocol* board_ = LocateProtocol<HardwareAccessProtocol>();
};

ChosenAccess& Access() { return Singleton<ChosenAccess>(); }

}  // namespace

const HardwareAccessProtocol Hardware::kInstructions{ReadRegister, WriteRegister, ExecuteCpuid,
                                                     ReadTimeStampCounter};

uint64_t Hardware::Read(RegisterSpace space, uint64_t address, size_t width) {
  return Access()->Read(space, address, width);
}

void Hardware::Write(RegisterSpace space, uint64_t address, size_t width, uint64_t value) {
  Access()->Write(space, address, width, value);
}

CpuidResult Hardware::Cpuid(uint32_t leaf, uint32_t subleaf) {
  CpuidResult result{};
  Access()->Cpuid(leaf, subleaf, &result);
  return result;
}

uint64_t Hardware::TimeStampCounter() { return Access()->TimeStampCounter(); }
