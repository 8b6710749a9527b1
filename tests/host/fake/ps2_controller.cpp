/*
 * Queues bytes from a keyboard and a mouse and passes them through one output buffer. Fill loads
 * that buffer, and both TakeKeyboardByte and ReadPort empty it. The object is reachable through
 * the Chipset from construction to destruction.
 */
#include "tests/host/fake/ps2_controller.h"

#include <utility>

#include "tests/host/fake/chipset.h"

namespace fake {
namespace {

constexpr uint16_t kDataPort = 0x60;
constexpr uint8_t kOutputFull = 0x01;
constexpr uint8_t kFromMouse = 0x20;
constexpr uint8_t kToMouse = 0xD4;
constexpr uint8_t kAcknowledge = 0xFA;
constexpr uint8_t kIdentify = 0xF2;
constexpr uint8_t kPlainMouse = 0x00;
constexpr uint8_t kEnableReports = 0xF4;
constexpr uint8_t kDisableReports = 0xF5;
constexpr uint8_t kAlwaysSet = 0x08;
constexpr uint8_t kNegativeX = 0x10;
constexpr uint8_t kNegativeY = 0x20;

}  // namespace

Ps2Controller::Ps2Controller() { Chipset::Get().ps2_controller = this; }

Ps2Controller::~Ps2Controller() { Chipset::Get().ps2_controller = nullptr; }

// A loaded byte stays until it is taken: a keyboard byte that comes later does not displace a
// mouse byte.
bool Ps2Controller::Fill() {
  if (output_) return true;
  for (auto* queue : {&keyboard_, &mouse_}) {
    if (queue->empty()) continue;
    output_ = Waiting{queue->front(), queue == &mouse_};
    queue->pop_front();
    return true;
  }
  return false;
}

int Ps2Controller::TakeKeyboardByte() {
  // A mouse byte in the buffer holds the keyboard's bytes back until the data port is read.
  if (!Fill() || output_->from_mouse) return -1;
  return std::exchange(output_, std::nullopt)->byte;
}

void Ps2Controller::MoveMouse(int8_t dx, int8_t dy) {
  if (!reporting_) return;
  // The mouse counts upward.
  const int up = -dy;
  // The sign bits extend both counts to nine bits. With dx 0 and dy 5, up is -5 and the packet is
  // 0x28, 0x00, 0xFB.
  mouse_.push_back(kAlwaysSet | (dx < 0 ? kNegativeX : 0) | (up < 0 ? kNegativeY : 0));
  mouse_.push_back(static_cast<uint8_t>(dx));
  mouse_.push_back(static_cast<uint8_t>(up));
}

uint8_t Ps2Controller::ReadPort(uint16_t port) {
  const bool full = Fill();
  // Reading the status may load the buffer but never empties it.
  if (port != kDataPort)
    return (full ? kOutputFull : 0) | (full && output_->from_mouse ? kFromMouse : 0);
  return full ? std::exchange(output_, std::nullopt)->byte : 0;
}

void Ps2Controller::WritePort(uint16_t port, uint8_t value) {
  if (port != kDataPort) {
    to_mouse_ = value == kToMouse;
    return;
  }
  // The prefix covers one data byte; data without it is ignored.
  if (!std::exchange(to_mouse_, false)) return;
  mouse_.push_back(kAcknowledge);
  if (value == kIdentify) mouse_.push_back(kPlainMouse);
  if (value == kEnableReports) reporting_ = true;
  if (value == kDisableReports) reporting_ = false;
}

}  // namespace fake
