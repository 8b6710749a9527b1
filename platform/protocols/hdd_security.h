#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

// The bits of word 128 of a drive's IDENTIFY data.
namespace ata_security {
inline constexpr uint16_t kSupported = 1 << 0;
inline constexpr uint16_t kEnabled = 1 << 1;
inline constexpr uint16_t kLocked = 1 << 2;
inline constexpr uint16_t kFrozen = 1 << 3;
inline constexpr uint16_t kAttemptsExpired = 1 << 4;
}  // namespace ata_security

struct AtaIdentifyData {
  static constexpr size_t kSataCapabilities = 76;
  static constexpr size_t kSataFeatures = 78;
  static constexpr size_t kSecurityStatus = 128;
  static constexpr uint16_t kNotReported = 0xFFFF;

  uint16_t words[256];
};

// On the handle of each drive that knows passwords.
struct HddSecurityProtocol {
  static constexpr Guid kGuid{"F4F63529-281E-4040-A313-C1D6766384BE"};
  // Installed, with no interface, on a handle whose drives are ready to be unlocked.
  static constexpr Guid kDrivesReady{"AD77AE29-4C20-4FDD-8504-8176619B676A"};

  static constexpr size_t kPasswordSize = 32;
  static constexpr uint32_t kOffersMasterPassword = 1 << 16;
  static constexpr uint32_t kHasUserPassword = 1 << 17;

  enum class Password : uint16_t { User = 0, Master = 1 };
  enum class Bus : uint32_t { Ide = 0, Ahci = 1, Other = 2 };

  // Every bus driver's device data begins with this.
  struct DeviceData {
    char model[40];  // Padded with blanks.
  };

  Status(EFIAPI* GetSecurityStatus)(HddSecurityProtocol* self, uint16_t* status);
  Status(EFIAPI* SetPassword)(HddSecurityProtocol* self, Password which, const uint8_t* password,
                              uint16_t revision);
  Status(EFIAPI* Unlock)(HddSecurityProtocol* self, Password which, const uint8_t* password);
  Status(EFIAPI* DisablePassword)(HddSecurityProtocol* self, Password which,
                                  const uint8_t* password);
  // Freezes the security state until the next reset.
  Status(EFIAPI* PrepareForBoot)(HddSecurityProtocol* self);
  void* reserved;
  Status(EFIAPI* GetPasswordFlags)(HddSecurityProtocol* self, uint32_t* flags);

  const DeviceData* device;
  Bus bus;
  // Set by the setup driver: where it keeps the number of drives, and their list.
  const uint16_t* drive_count;
  const void* const* drive_list;
};

// On the handle of each SATA controller.
struct SataDriveProtocol {
  static constexpr Guid kGuid{"B2FA4764-3B6E-43D3-91DF-87D15A3E5668"};

  struct Drive {
    Drive* next;
    AtaIdentifyData identify;
  };

  struct [[gnu::packed]] Command {
    uint8_t reserved0[12];
    uint8_t features;
    uint8_t reserved1;
    uint16_t sector_count;
    uint8_t reserved2[7];
    uint8_t command;
    uint8_t reserved3[25];
  };

  Drive* first_drive;
  void* reserved[21];
  Status(EFIAPI* Execute)(Drive* drive, const Command* command);
};
static_assert(sizeof(SataDriveProtocol::Command) == 49);
static_assert(offsetof(SataDriveProtocol::Command, command) == 23);
static_assert(offsetof(SataDriveProtocol, Execute) == 176);
