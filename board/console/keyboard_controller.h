#pragma once

#include <cstdint>

// The keyboard controller, which the PS/2 keyboard and the PS/2 mouse share: one output buffer for
// what both send, a status that says whose byte waits there, and a command for each port.
namespace board::keyboard_controller {

inline constexpr uint16_t kDataPort = 0x60;
inline constexpr uint16_t kCommandPort = 0x64;

inline constexpr uint8_t kOutputFull = 0x01;
inline constexpr uint8_t kInputFull = 0x02;
inline constexpr uint8_t kFromMouse = 0x20;
// What the port reads as where no controller answers.
inline constexpr uint8_t kNoController = 0xFF;

inline constexpr uint8_t kShutKeyboardPort = 0xAD;
inline constexpr uint8_t kEnableMousePort = 0xA8;
inline constexpr uint8_t kToMouse = 0xD4;

// Shuts the keyboard's port until the keyboard's driver sets the controller up, which opens it
// again. The stock driver first empties the output buffer, and takes a keyboard that is still
// sending after a few hundred bytes for a broken one: a key held from power-on would leave the
// machine without a keyboard for the whole boot. With its port shut, the keyboard keeps what it
// sends meanwhile. Does nothing where no controller answers.
void HoldKeyboardForItsDriver();

}  // namespace board::keyboard_controller
