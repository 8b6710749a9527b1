#pragma once

#include <cstdint>

#include "platform/digest.h"
#include "platform/efi/block_io.h"
#include "platform/protocols/hdd_security.h"

namespace board {

// Gives the first SATA disk the ATA security feature set, which the virtual one lacks: with a user
// password it cannot be read until it is unlocked. A variable plays the drive's own memory.
// A singleton.
class DriveSecurity {
 public:
  // After the drives are connected.
  void Install();

 private:
  using Password = HddSecurityProtocol::Password;

  // Digests; zeros for none.
  struct Passwords {
    Sha256Digest user;
    Sha256Digest master;
  };

  bool FindDisk();
  void Lock();
  uint16_t& status() { return drive_.identify.words[AtaIdentifyData::kSecurityStatus]; }
  Sha256Digest& DigestOf(Password which);
  Status Verify(Password which, const uint8_t* password);
  Status StorePasswords();

  Status GetSecurityStatus(uint16_t* status);
  Status SetPassword(Password which, const uint8_t* password, uint16_t revision);
  Status Unlock(Password which, const uint8_t* password);
  Status DisablePassword(Password which, const uint8_t* password);
  Status PrepareForBoot();
  Status GetPasswordFlags(uint32_t* flags);

  efi::Handle disk_ = nullptr;
  decltype(efi::BlockIoProtocol::ReadBlocks) read_blocks_ = nullptr;
  HddSecurityProtocol protocol_{};
  HddSecurityProtocol::DeviceData device_{};
  SataDriveProtocol controller_{};
  SataDriveProtocol::Drive drive_{};
  Passwords passwords_{};
  unsigned failed_attempts_ = 0;
};

}  // namespace board
