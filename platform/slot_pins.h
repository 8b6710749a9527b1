// The pins by which a slot tells that it holds a card: it pulls its pin low.
#pragma once

#include <cstdint>

namespace slot_pin {

// The chipset's own pins have a multiplexer byte and a control word each.
constexpr uint64_t MultiplexerAddress(uint8_t pin) { return 0xFED80D00 + pin; }
constexpr uint64_t ControlAddress(uint8_t pin) { return 0xFED81500 + sizeof(uint32_t) * pin; }
inline constexpr uint32_t kLevel = 1 << 16;
inline constexpr uint32_t kOutputEnable = 1 << 23;

// The others are bits of I/O ports.
inline constexpr uint8_t kPinsPerPort = 16;
constexpr uint16_t PortOf(uint8_t pin) { return 0x2FF + pin / kPinsPerPort; }
constexpr uint16_t PortBitOf(uint8_t pin) { return 1 << pin % kPinsPerPort; }

}  // namespace slot_pin
