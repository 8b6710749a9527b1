#include "board/console/ps2_mouse.h"

#include "board/console/keyboard_controller.h"
#include "platform/hardware.h"
#include "platform/services.h"

namespace board {
namespace {

using namespace keyboard_controller;

constexpr uint8_t kAcknowledge = 0xFA;
constexpr uint8_t kSetSampleRate = 0xF3;
constexpr uint8_t kIdentify = 0xF2;
constexpr uint8_t kEnableReports = 0xF4;
// The rates that a mouse with a wheel takes as the request to report it, and the name it gives
// itself then.
constexpr uint8_t kWheelKnock[] = {200, 100, 80};
constexpr uint8_t kWheelMouse = 3;

constexpr int kPatienceMs = 25;
constexpr int kLongestWaitInBytes = 32;
constexpr Duration kPollPeriod = Milliseconds(8);

constexpr uint8_t kButtons = 0x07;
constexpr uint8_t kAlwaysSet = 0x08;
constexpr uint8_t kNegativeX = 0x10;
constexpr uint8_t kNegativeY = 0x20;
constexpr uint8_t kOverflow = 0xC0;

bool HasMouseByte(uint8_t status) {
  return (status & (kOutputFull | kFromMouse)) == (kOutputFull | kFromMouse);
}

// Whether the controller's status came to satisfy `ready` within a few milliseconds.
bool WaitForStatus(bool (*ready)(uint8_t status)) {
  for (int ms = 0; ms < kPatienceMs; ++ms) {
    if (ready(Hardware::In8(kCommandPort))) return true;
    IgnoreStatus(BootServices().Stall(1000), "a short wait is as good");
  }
  return false;
}

bool WaitUntilWritable() {
  return WaitForStatus([](uint8_t status) { return !(status & kInputFull); });
}

bool HasKeyboardByte(uint8_t status) {
  return (status & (kOutputFull | kFromMouse)) == kOutputFull;
}

// Nothing when the mouse does not answer in time, or when a byte from the keyboard stands first:
// the controller has one output buffer, the byte belongs to the keyboard's driver, and that driver
// cannot run while this waits.
std::optional<uint8_t> WaitForMouseByte(bool* keyboard_first) {
  if (!WaitForStatus([](uint8_t status) { return (status & kOutputFull) != 0; }))
    return std::nullopt;
  if (HasKeyboardByte(Hardware::In8(kCommandPort))) {
    *keyboard_first = true;
    return std::nullopt;
  }
  return Hardware::In8(kDataPort);
}

}  // namespace

std::optional<MouseMove> Ps2Packets::Take(uint8_t byte) {
  if (filled_ == 0 && !(byte & kAlwaysSet)) return std::nullopt;
  bytes_[filled_++] = byte;
  if (filled_ < length_) return std::nullopt;
  filled_ = 0;

  const uint8_t flags = bytes_[0];
  MouseMove move{.buttons = static_cast<uint8_t>(flags & kButtons)};
  // A move too long to count is no move at all: better still than a jump the wrong way.
  if (!(flags & kOverflow)) {
    move.dx = bytes_[1] - (flags & kNegativeX ? 0x100 : 0);
    // The mouse counts upward, the screen downward.
    move.dy = -(bytes_[2] - (flags & kNegativeY ? 0x100 : 0));
  }
  if (length_ == 4) move.wheel = -static_cast<int8_t>(bytes_[3]);
  return move;
}

void Ps2Mouse::Wake() {
  const TplGuard not_the_keyboard(efi::Tpl::Notify);
  cut_short_ = false;
  const uint8_t status = Hardware::In8(kCommandPort);
  if (status == kNoController || !WaitUntilWritable()) return;
  if (HasKeyboardByte(status)) {
    cut_short_ = true;
    return;
  }
  // Answers to a wake that a key cut short, which would otherwise stand in the keyboard's way.
  while (HasMouseByte(Hardware::In8(kCommandPort))) Hardware::In8(kDataPort);
  Hardware::Out8(kCommandPort, kEnableMousePort);

  bool wheel = true;
  for (const uint8_t rate : kWheelKnock) wheel = wheel && Ask(kSetSampleRate) && Ask(rate);
  uint8_t name = 0;
  wheel = wheel && Ask(kIdentify, &name) && name == kWheelMouse;
  if (cut_short_ || !Ask(kEnableReports)) return;
  packets_.ExpectWheel(wheel);
  if (!poll_)
    poll_ = Event::Every(
                kPollPeriod, [this] { Read(); }, efi::Tpl::Notify)
                .value_or({});
}

void Ps2Mouse::FinishWaking() {
  if (cut_short_) Wake();
}

// Sends a byte to the mouse and waits for its acknowledgement, and for one byte of answer when
// asked for.
bool Ps2Mouse::Ask(uint8_t command, uint8_t* answer) {
  if (!WaitUntilWritable()) return false;
  Hardware::Out8(kCommandPort, kToMouse);
  if (!WaitUntilWritable()) return false;
  Hardware::Out8(kDataPort, command);
  // Packets of a mouse that reports already may come first.
  std::optional<uint8_t> reply;
  for (int skipped = 0; (reply = WaitForMouseByte(&cut_short_)) && *reply != kAcknowledge;
       ++skipped) {
    if (skipped == kLongestWaitInBytes) return false;
  }
  if (!reply) return false;
  if (!answer) return true;
  reply = WaitForMouseByte(&cut_short_);
  *answer = reply.value_or(0);
  return reply.has_value();
}

void Ps2Mouse::Read() {
  while (HasMouseByte(Hardware::In8(kCommandPort))) {
    if (const std::optional<MouseMove> move = packets_.Take(Hardware::In8(kDataPort))) {
      listener_(*move);
    }
  }
}

}  // namespace board
