#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/status.h"

// The calling convention of everything that crosses to or from another image.
#define EFIAPI __attribute__((ms_abi))

// Declarations in this folder are binding, and their members are spelt as the UEFI standard does.
namespace efi {

using Handle = struct OpaqueHandle*;
using Event = struct OpaqueEvent*;

// Holds the place of a member that nothing here uses.
using Unused = const void*;

enum class Tpl : size_t { Application = 4, Callback = 8, Notify = 16, HighLevel = 31 };

struct TableHeader {
  uint64_t Signature;
  uint32_t Revision;
  uint32_t HeaderSize;
  uint32_t Crc32;
  uint32_t Reserved;
};
static_assert(sizeof(TableHeader) == 24);

struct Time {
  bool operator==(const Time&) const = default;

  uint16_t Year;
  uint8_t Month;
  uint8_t Day;
  uint8_t Hour;
  uint8_t Minute;
  uint8_t Second;
  uint8_t Pad1;
  uint32_t Nanosecond;
  int16_t TimeZone;
  uint8_t Daylight;
  uint8_t Pad2;
};
static_assert(sizeof(Time) == 16);

}  // namespace efi
