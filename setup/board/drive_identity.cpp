#include "setup/board/drive_identity.h"

#include "platform/buffer.h"
#include "platform/protocols/hdd_security.h"

namespace setup {
namespace {

constexpr size_t kGeneralWord = 0;
constexpr uint16_t kPacketDevice = 1 << 15;
constexpr size_t kModelWord = 27;
constexpr size_t kModelWords = 20;
constexpr size_t kShortSectorCountWord = 60;
constexpr size_t kCommandSetsWord = 83;
constexpr uint16_t kHas48BitAddresses = 1 << 10;
constexpr size_t kLongSectorCountWord = 100;
constexpr size_t kSectorLayoutWord = 106;
constexpr uint16_t kSectorLayoutMask = 0xD000;
constexpr uint16_t kValidWithLongSectors = 0x5000;
constexpr size_t kSectorWordsWord = 117;
constexpr uint64_t kUsualSectorSize = 512;

template <typename T>
uint64_t NumberAt(const AtaIdentifyData& data, size_t word) {
  return LoadUnsigned(AsBytes(data).subspan(word * sizeof(uint16_t), sizeof(T)));
}

Text ModelOf(const AtaIdentifyData& data) {
  Text model;
  for (const uint16_t pair : std::span(data.words).subspan(kModelWord, kModelWords)) {
    model += {static_cast<char16_t>(pair >> 8), static_cast<char16_t>(pair & 0xFF)};
  }
  model = model.c_str();
  model.erase(model.find_last_not_of(u' ') + 1);
  return model;
}

uint64_t CapacityOf(const AtaIdentifyData& data) {
  if (!(data.words[kCommandSetsWord] & kHas48BitAddresses)) {
    return NumberAt<uint32_t>(data, kShortSectorCountWord) * kUsualSectorSize;
  }
  const bool long_sectors =
      (data.words[kSectorLayoutWord] & kSectorLayoutMask) == kValidWithLongSectors;
  const uint64_t sector_size = long_sectors
                                   ? NumberAt<uint32_t>(data, kSectorWordsWord) * sizeof(uint16_t)
                                   : kUsualSectorSize;
  return NumberAt<uint64_t>(data, kLongSectorCountWord) * sector_size;
}

}  // namespace

DriveIdentity DriveIdentity::Parse(Bytes identify_data) {
  AtaIdentifyData data{};
  CopyBytes(AsMutableBytes(data), identify_data);
  return {ModelOf(data), (data.words[kGeneralWord] & kPacketDevice) != 0, CapacityOf(data)};
}

Result<DriveIdentity> DriveIdentity::Read(efi::DiskInfoProtocol& disk) {
  uint32_t size = sizeof(AtaIdentifyData);
  Status status = Status::BufferTooSmall;
  // The second time with the size that the drive has asked for.
  for (int attempt = 0; attempt < 2 && status == Status::BufferTooSmall; ++attempt) {
    ASSIGN_OR_RETURN(Buffer data, Buffer::Allocate(size));
    status = disk.Identify(&disk, data.data(), &size);
    if (IsOk(status)) return Parse(data);
  }
  return status;
}

}  // namespace setup
