#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace fake {

// The keyboard controller, with a keyboard and a mouse on its two ports, while it exists. Like the
// real one it has one output buffer: the next byte of the keyboard, or failing that of the mouse,
// waits there until it is read. The mouse acknowledges every command and reports once asked to.
class Ps2Controller {
 public:
  Ps2Controller();
  ~Ps2Controller();

  // A byte from the keyboard, which only the keyboard's driver should take.
  void SendFromKeyboard(uint8_t byte) { keyboard_.push_back(byte); }
  // The keyboard's byte in the output buffer, as its driver reads it; none when the buffer is
  // empty or holds the mouse's.
  int TakeKeyboardByte();
  void MoveMouse(int8_t dx, int8_t dy);
  bool mouse_reports() const { return reporting_; }

  uint8_t ReadPort(uint16_t port);
  void WritePort(uint16_t port, uint8_t value);

 private:
  struct Waiting {
    uint8_t byte;
    bool from_mouse;
  };
  bool Fill();

  std::deque<uint8_t> keyboard_;
  std::deque<uint8_t> mouse_;
  std::optional<Waiting> output_;
  bool to_mouse_ = false;
  bool reporting_ = false;
};

}  // namespace fake
