#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/event.h"

namespace board {

// How far a mouse moved since its last report, in its own steps, with the buttons it holds (bit 0
// left, 1 right, 2 middle) and its wheel steps, up positive.
struct MouseMove {
  bool operator==(const MouseMove&) const = default;

  int32_t dx;
  int32_t dy;
  uint8_t buttons;
  int8_t wheel;
};

// Puts a PS/2 mouse's bytes together into moves. It finds the start of a packet again after a
// lost byte, by the bit that every first byte has set.
class Ps2Packets {
 public:
  // Four bytes a packet in place of three: the mouse has a wheel.
  void ExpectWheel(bool wheel) { length_ = wheel ? 4 : 3, filled_ = 0; }
  // The move that this byte completes.
  std::optional<MouseMove> Take(uint8_t byte);

 private:
  uint8_t bytes_[4] = {};
  int length_ = 3;
  int filled_ = 0;
};

// The mouse on the keyboard controller's second port. The keyboard's own driver shares the
// controller and its one output buffer: it takes only what the keyboard sent, and this only what
// the mouse sent.
class Ps2Mouse {
 public:
  using Listener = std::function<void(const MouseMove&)>;
  explicit Ps2Mouse(Listener listener) : listener_(std::move(listener)) {}

  // Switches the port and the mouse's reports on, again whenever it is called: the keyboard's
  // driver switches the port off each time it resets the controller. Does nothing where no mouse
  // answers. A key that comes first cuts it short, since the keyboard's driver must take that
  // before the mouse can answer; FinishWaking then tries again.
  void Wake();
  void FinishWaking();

 private:
  bool Ask(uint8_t command, uint8_t* answer = nullptr);
  void Read();

  Listener listener_;
  Ps2Packets packets_;
  bool cut_short_ = false;
  Event poll_;
};

}  // namespace board
