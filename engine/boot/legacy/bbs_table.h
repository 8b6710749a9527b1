#pragma once

#include <cstddef>
#include <span>

#include "platform/device_path.h"
#include "platform/protocols/legacy_bios.h"
#include "platform/result.h"

namespace boot {

// The compatibility support module's protocol; null without the module.
LegacyBiosProtocol* LocateLegacyBios();

// The devices that the compatibility support module knows: a view of its own tables.
struct BbsTable {
  // Fails without the module.
  static Result<BbsTable> Locate();

  // Null for an index outside the table.
  BbsTableEntry* Find(size_t index) const;
  // Fails when the entry is missing or has no handle with a device path.
  Result<DevicePath> PathOf(size_t index) const;

  bool IsUsbDevicePath(size_t index) const;
  // By the IDENTIFY data of an entry that stands for a position on an IDE channel.
  bool IsSataDrive(size_t index) const;

  std::span<BbsTableEntry> entries;
  std::span<const LegacyHddInfo> channels;
};

}  // namespace boot
