#include "engine/boot/passwords/secure_drive.h"

#include <algorithm>

#include "engine/boot/identity/drive_names.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/device_path.h"
#include "platform/efi/block_io.h"
#include "platform/format.h"
#include "platform/services.h"
#include "platform/variables.h"
#include "platform/variables/board_item_control.h"
#include "strings/boot.h"

namespace boot {
namespace {

using Bus = HddSecurityProtocol::Bus;

constexpr size_t kMaxLabelLength = 60;

// Drives take one byte for each character. The byte after the last one is a terminator.
SecretBytes ToDriveFormat(TextView password) {
  SecretBytes bytes(HddSecurityProtocol::kPasswordSize + 1);
  password = password.substr(0, HddSecurityProtocol::kPasswordSize);
  std::transform(password.begin(), password.end(), bytes.begin(), ToUpperCase);
  return bytes;
}

Text GetDriveModelName(const HddSecurityProtocol& drive) {
  if (!drive.device) return {};
  return TrimTrailingBlanks(Widen(AsciiFromField(AsBytes(*drive.device))));
}

Result<Text> LabelOf(efi::Handle handle, const HddSecurityProtocol& drive, size_t position) {
  const Text model = GetDriveModelName(drive);
  if (drive.bus == Bus::Other) return model;
  if (drive.bus != Bus::Ahci) {
    return FormatWideString(u"%s%d:%s", engine::GetText(strings::DriveLabelPrefix), position,
                            model);
  }
  auto* info = HandleProtocol<efi::DiskInfoProtocol>(handle);
  if (!info) return Status::Unsupported;
  uint32_t port = 0;
  uint32_t multiplier_port = 0;
  RETURN_IF_ERROR(info->WhichIde(info, &port, &multiplier_port));
  return FormatWideString(u"P%d:%s", port, model);
}

}  // namespace

SecureDrive::SecureDrive(efi::Handle handle, HddSecurityProtocol& protocol)
    : handle_(handle), protocol_(&protocol), last_password_(ToDriveFormat({})) {}

Result<SecureDrive> SecureDrive::Open(efi::Handle handle, size_t position) {
  auto* protocol = HandleProtocol<HddSecurityProtocol>(handle);
  ASSIGN_OR_RETURN(const DevicePath path, DevicePath::OfHandle(handle));
  if (!protocol || !path.Contains(efi::NodeKind::Pci)) return Status::Unsupported;
  uint16_t status = 0;
  RETURN_IF_ERROR(protocol->GetSecurityStatus(protocol, &status));
  ASSIGN_OR_RETURN(const Text label, LabelOf(handle, *protocol, position));

  SecureDrive drive(handle, *protocol);
  drive.label_ =
      engine::AddStringAllLanguages(engine::EngineHiiHandle(), label.substr(0, kMaxLabelLength));
  drive.needs_prompt_ = status & ata_security::kLocked;
  return drive;
}

bool SecureDrive::HasStatus(uint16_t bit) const {
  uint16_t status = 0;
  return IsOk(protocol_->GetSecurityStatus(protocol_, &status)) && (status & bit);
}

uint32_t SecureDrive::Flags() const {
  uint32_t flags = 0;
  return IsOk(protocol_->GetPasswordFlags(protocol_, &flags)) ? flags : 0;
}

bool SecureDrive::OffersMasterPassword() const {
  return Flags() & HddSecurityProtocol::kOffersMasterPassword;
}

Status SecureDrive::UnlockDrive(Password which, TextView password) {
  SecretBytes bytes = ToDriveFormat(password);
  if (IsError(protocol_->Unlock(protocol_, which, bytes.data()))) return Status::AccessDenied;
  last_password_ = std::move(bytes);
  needs_prompt_ = false;
  if (which == Password::Master) unlocked_by_master_ = true;
  return Status::Success;
}

Status SecureDrive::SetHddPassword(Password which, TextView password) {
  uint16_t status = 0;
  RETURN_IF_ERROR(protocol_->GetSecurityStatus(protocol_, &status));
  if (status & ata_security::kLocked) return Status::AccessDenied;
  if (password.empty()) return protocol_->DisablePassword(protocol_, which, last_password_.data());
  return protocol_->SetPassword(protocol_, which, ToDriveFormat(password).data(), 0);
}

void SecureDrive::DescribeIn(DriveSecurityRecord& record) const {
  record.supported = HasStatus(ata_security::kSupported);
  record.enabled = HasStatus(ata_security::kEnabled);
  record.locked = HasStatus(ata_security::kLocked);
  record.frozen = HasStatus(ata_security::kFrozen);
  record.user_password_installed = (Flags() & HddSecurityProtocol::kHasUserPassword) != 0;
  record.master_password_installed = OffersMasterPassword();
  record.offer_master_password =
      record.locked || unlocked_by_master_ || !record.user_password_installed;

  const auto switches = ReadVariable<BoardItemControl>(IdOf<BoardItemControl>());
  record.board_master_password =
      switches && switches->drive_master_password == 1 && record.master_password_installed;
}

std::vector<SecureDrive>& SecureDrives::BuildHddSecurityDeviceList() {
  std::vector<SecureDrive> known = std::exchange(drives_, {});
  for (const efi::Handle handle : LocateHandles<HddSecurityProtocol>()) {
    const auto listed =
        std::find_if(known.begin(), known.end(), [handle](const SecureDrive& drive) {
          return drive.handle() == handle &&
                 &drive.protocol() == HandleProtocol<HddSecurityProtocol>(handle);
        });
    Result<SecureDrive> drive =
        listed == known.end() ? SecureDrive::Open(handle, drives_.size()) : std::move(*listed);
    if (!drive) continue;
    drive->protocol().drive_count = &count_;
    drive->protocol().drive_list = &first_;
    drives_.push_back(*std::move(drive));
  }
  count_ = drives_.size();
  first_ = drives_.data();
  return drives_;
}

SecureDrive* SecureDrives::FindDrive(size_t index) {
  if (drives_.empty()) BuildHddSecurityDeviceList();
  return index < drives_.size() ? &drives_[index] : nullptr;
}

}  // namespace boot
