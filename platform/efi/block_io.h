#pragma once

#include "platform/efi/types.h"

namespace efi {

struct BlockIoMedia {
  uint32_t MediaId;
  bool RemovableMedia;
  bool MediaPresent;
  bool LogicalPartition;
  bool ReadOnly;
  bool WriteCaching;
  uint32_t BlockSize;
  uint32_t IoAlign;
  uint64_t LastBlock;
};
static_assert(offsetof(BlockIoMedia, LastBlock) == 24);

struct BlockIoProtocol {
  static constexpr Guid kGuid{"964E5B21-6459-11D2-8E39-00A0C969723B"};

  uint64_t Revision;
  BlockIoMedia* Media;
  Unused Reset;
  Status(EFIAPI* ReadBlocks)(BlockIoProtocol*, uint32_t media_id, uint64_t block, size_t size,
                             void* data);
  Status(EFIAPI* WriteBlocks)(BlockIoProtocol*, uint32_t media_id, uint64_t block, size_t size,
                              const void* data);
  Status(EFIAPI* FlushBlocks)(BlockIoProtocol*);
};

struct DiskIoProtocol {
  static constexpr Guid kGuid{"CE345171-BA0B-11D2-8E4F-00A0C969723B"};

  uint64_t Revision;
  Status(EFIAPI* ReadDisk)(DiskIoProtocol*, uint32_t media_id, uint64_t offset, size_t size,
                           void* data);
  Status(EFIAPI* WriteDisk)(DiskIoProtocol*, uint32_t media_id, uint64_t offset, size_t size,
                            const void* data);
};

struct DiskInfoProtocol {
  static constexpr Guid kGuid{"D432A67F-14DC-484B-B3BB-3F0291849327"};

  Guid Interface;
  Status(EFIAPI* Inquiry)(DiskInfoProtocol*, void* data, uint32_t* size);
  Status(EFIAPI* Identify)(DiskInfoProtocol*, void* data, uint32_t* size);
  Unused SenseData;
  Status(EFIAPI* WhichIde)(DiskInfoProtocol*, uint32_t* channel, uint32_t* device);
};

}  // namespace efi
