#include "board/flash/code_flash.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/event.h"
#include "platform/hardware.h"

namespace board::code_flash {
namespace {

constexpr uint64_t kBase = (uint64_t{1} << 32) - kSize;
constexpr size_t kWriteBufferSize = 256;
constexpr uint8_t kErased = 0xFF;

enum Command : uint8_t {
  kEraseBlock = 0x20,
  kClearStatus = 0x50,
  kConfirm = 0xD0,
  kBufferedWrite = 0xE8,
  kReadArray = 0xFF,
};

constexpr uint8_t kStatusReady = 0x80;
constexpr uint8_t kStatusErrors = 0x3A;  // Erase, program, voltage and lock.
constexpr Duration kPollPeriod = Microseconds(100);
constexpr int kMostPolls = 20'000;

void Send(uint64_t address, uint8_t value) { Hardware::WriteMemory<uint8_t>(address, value); }

bool Completes(uint64_t address) {
  for (int poll = 0; poll < kMostPolls; ++poll) {
    const uint8_t status = Hardware::ReadMemory<uint8_t>(address);
    if (status & kStatusReady) return !(status & kStatusErrors);
    Stall(kPollPeriod);
  }
  return false;
}

bool Holds(uint64_t address, Bytes contents) {
  for (ByteReader reader(contents); !reader.AtEnd(); address += sizeof(uint32_t)) {
    if (Hardware::ReadMemory<uint32_t>(address) != reader.U32()) return false;
  }
  return true;
}

bool Erase(uint64_t address) {
  Send(address, kEraseBlock);
  Send(address, kConfirm);
  return Completes(address);
}

bool WriteBuffer(uint64_t address, Bytes bytes) {
  if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte == kErased; })) {
    return true;
  }
  Send(address, kBufferedWrite);
  if (!Completes(address)) return false;
  Send(address, bytes.size() - 1);
  for (size_t i = 0; i < bytes.size(); ++i) Send(address + i, bytes[i]);
  Send(address, kConfirm);
  return Completes(address);
}

Status Rewrite(uint64_t address, Bytes contents) {
  if (!Erase(address)) return Status::WriteProtected;
  for (size_t offset = 0; offset < contents.size(); offset += kWriteBufferSize) {
    if (!WriteBuffer(address + offset, contents.subspan(offset, kWriteBufferSize))) {
      return Status::DeviceError;
    }
  }
  return Status::Success;
}

}  // namespace

Status UpdateBlock(size_t index, Bytes contents) {
  const uint64_t address = kBase + index * kBlockSize;
  if (Holds(address, contents)) return Status::Success;

  const Status status = Rewrite(address, contents);
  if (IsError(status)) Send(address, kClearStatus);
  Send(address, kReadArray);
  RETURN_IF_ERROR(status);
  return Holds(address, contents) ? Status::Success : Status::DeviceError;
}

}  // namespace board::code_flash
