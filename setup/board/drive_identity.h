#pragma once

#include "platform/efi/block_io.h"
#include "platform/result.h"
#include "platform/text.h"

namespace setup {

// What an ATA or ATAPI drive says of itself.
struct DriveIdentity {
  // Words that the drive leaves out read as zero.
  static DriveIdentity Parse(Bytes identify_data);
  static Result<DriveIdentity> Read(efi::DiskInfoProtocol& disk);

  Text model;
  bool is_packet_device = false;
  uint64_t capacity = 0;  // In bytes.
};

}  // namespace setup
