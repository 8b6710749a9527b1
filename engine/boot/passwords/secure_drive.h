#pragma once

#include <cstdint>
#include <vector>

#include "platform/protocols/hdd_security.h"
#include "platform/result.h"
#include "platform/secret.h"
#include "platform/string_id.h"
#include "platform/variables/drive_security_record.h"

namespace boot {

// A drive with ATA security.
class SecureDrive {
 public:
  using Password = HddSecurityProtocol::Password;

  // `position` numbers a drive that has no port. Fails for a drive that is not on a PCI
  // controller or does not answer.
  static Result<SecureDrive> Open(efi::Handle handle, size_t position);

  efi::Handle handle() const { return handle_; }
  HddSecurityProtocol& protocol() const { return *protocol_; }
  // A string of the engine's package.
  StringId label() const { return label_; }

  // One of the ata_security bits; false when the drive does not answer.
  bool HasStatus(uint16_t bit) const;
  bool OffersMasterPassword() const;

  // Each drive that is found locked is asked about once.
  bool NeedsPrompt() const { return needs_prompt_; }
  void MarkPrompted() { needs_prompt_ = false; }

  // Passwords ignore case. AccessDenied for a wrong one.
  Status UnlockDrive(Password which, TextView password);
  // An empty password removes the one that last unlocked the drive.
  Status SetHddPassword(Password which, TextView password);

  void DescribeIn(DriveSecurityRecord& record) const;

 private:
  SecureDrive(efi::Handle handle, HddSecurityProtocol& protocol);

  uint32_t Flags() const;

  efi::Handle handle_;
  HddSecurityProtocol* protocol_;
  StringId label_{};
  bool needs_prompt_ = false;
  bool unlocked_by_master_ = false;
  SecretBytes last_password_;
};

// All of them, in the order of their handles.
class SecureDrives {
 public:
  // Lists the drives afresh; one that was listed before keeps its state.
  std::vector<SecureDrive>& BuildHddSecurityDeviceList();

  // Null beyond the end. An empty list is built first.
  SecureDrive* FindDrive(size_t index);

  // The drive whose page setup shows.
  SecureDrive* Current() { return FindDrive(current_); }
  size_t current_index() const { return current_; }
  void set_current_index(size_t index) { current_ = index; }

  uint16_t count() const { return count_; }

 private:
  std::vector<SecureDrive> drives_;
  size_t current_ = 0;
  // The drives' protocols point at these two.
  uint16_t count_ = 0;
  const void* first_ = nullptr;
};

}  // namespace boot
