#pragma once

#include "platform/efi/types.h"

namespace efi {

struct DevicePathProtocol;

inline constexpr uint64_t kFileModeRead = 0x01;
inline constexpr uint64_t kFileModeWrite = 0x02;
inline constexpr uint64_t kFileModeCreate = uint64_t{1} << 63;

inline constexpr uint64_t kFileReadOnly = 0x01;
inline constexpr uint64_t kFileHidden = 0x02;
inline constexpr uint64_t kFileSystem = 0x04;
inline constexpr uint64_t kFileDirectory = 0x10;
inline constexpr uint64_t kFileArchive = 0x20;

inline constexpr uint64_t kEndOfFilePosition = UINT64_MAX;

// The terminated file name follows.
struct FileInfo {
  static constexpr Guid kGuid{"09576E92-6D3F-11D2-8E39-00A0C969723B"};

  uint64_t Size;  // With the name.
  uint64_t FileSize;
  uint64_t PhysicalSize;
  Time CreateTime;
  Time LastAccessTime;
  Time ModificationTime;
  uint64_t Attribute;
};
static_assert(sizeof(FileInfo) == 80);

#pragma pack(push, 4)
// The terminated volume label follows.
struct FileSystemInfo {
  static constexpr Guid kGuid{"09576E93-6D3F-11D2-8E39-00A0C969723B"};

  uint64_t Size;  // With the label.
  uint8_t ReadOnly;
  uint8_t Padding[7];
  uint64_t VolumeSize;
  uint64_t FreeSpace;
  uint32_t BlockSize;
};
#pragma pack(pop)
static_assert(sizeof(FileSystemInfo) == 36);

// GetInfo with this gives the terminated label alone.
inline constexpr Guid kVolumeLabelInfoGuid{"DB47D7D3-FE81-11D3-9A35-0090273FC14D"};

struct FileProtocol {
  uint64_t Revision;
  Status(EFIAPI* Open)(FileProtocol*, FileProtocol** opened, const char16_t* name, uint64_t mode,
                       uint64_t attributes);
  Status(EFIAPI* Close)(FileProtocol*);
  Status(EFIAPI* Delete)(FileProtocol*);
  Status(EFIAPI* Read)(FileProtocol*, size_t* size, void* data);
  Status(EFIAPI* Write)(FileProtocol*, size_t* size, const void* data);
  Status(EFIAPI* GetPosition)(FileProtocol*, uint64_t* position);
  Status(EFIAPI* SetPosition)(FileProtocol*, uint64_t position);
  Status(EFIAPI* GetInfo)(FileProtocol*, const Guid* type, size_t* size, void* info);
  Status(EFIAPI* SetInfo)(FileProtocol*, const Guid* type, size_t size, const void* info);
  Status(EFIAPI* Flush)(FileProtocol*);
};
static_assert(sizeof(FileProtocol) == 88);

struct SimpleFileSystemProtocol {
  static constexpr Guid kGuid{"964E5B22-6459-11D2-8E39-00A0C969723B"};

  uint64_t Revision;
  Status(EFIAPI* OpenVolume)(SimpleFileSystemProtocol*, FileProtocol** root);
};

struct LoadFileProtocol {
  static constexpr Guid kGuid{"56EC3091-954C-11D2-8E3F-00A0C969723B"};

  Status(EFIAPI* LoadFile)(LoadFileProtocol*, const DevicePathProtocol* path, bool boot_policy,
                           size_t* size, void* data);
};

}  // namespace efi
