#pragma once

#include <cstdint>

#include "platform/protocols/hardware_access.h"

// The only road to ports, mapped registers and the processor. It is the instructions themselves,
// unless the board publishes a HardwareAccessProtocol that answers in their place.
class Hardware {
 public:
  static uint8_t In8(uint16_t port) { return Read(RegisterSpace::Port, port, 1); }
  static uint16_t In16(uint16_t port) { return Read(RegisterSpace::Port, port, 2); }
  static uint32_t In32(uint16_t port) { return Read(RegisterSpace::Port, port, 4); }
  static void Out8(uint16_t port, uint8_t value) { Write(RegisterSpace::Port, port, 1, value); }
  static void Out16(uint16_t port, uint16_t value) { Write(RegisterSpace::Port, port, 2, value); }
  static void Out32(uint16_t port, uint32_t value) { Write(RegisterSpace::Port, port, 4, value); }

  // T is uint8_t, uint16_t or uint32_t.
  template <typename T>
  static T ReadMemory(uint64_t address) {
    return Read(RegisterSpace::Memory, address, sizeof(T));
  }
  template <typename T>
  static void WriteMemory(uint64_t address, T value) {
    Write(RegisterSpace::Memory, address, sizeof(T), value);
  }

  static uint64_t ReadMsr(uint32_t index) { return Read(RegisterSpace::Msr, index, 8); }
  static void WriteMsr(uint32_t index, uint64_t value) {
    Write(RegisterSpace::Msr, index, 8, value);
  }

  static CpuidResult Cpuid(uint32_t leaf, uint32_t subleaf = 0);
  static uint64_t TimeStampCounter();

  // The instructions, for a board that passes on what it does not emulate.
  static const HardwareAccessProtocol kInstructions;

 private:
  static uint64_t Read(RegisterSpace space, uint64_t address, size_t width);
  static void Write(RegisterSpace space, uint64_t address, size_t width, uint64_t value);
};
