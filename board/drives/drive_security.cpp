#include "board/drives/drive_security.h"

#include "board/boot/board_variables.h"
#include "platform/debug_console.h"
#include "platform/device_path.h"
#include "platform/entry.h"
#include "platform/format.h"
#include "platform/services.h"

namespace board {
namespace {

using namespace ata_security;

constexpr VariableId kDriveMemory{u"DrivePasswords", kPrivateGuid};
constexpr unsigned kAllowedAttempts = 5;

constexpr size_t kModelWord = 27;
constexpr uint16_t kSupportsSettingsPreservation = 1 << 6;

Sha256Digest Digest(const uint8_t* password) {
  return Sha256({BytesAt(password, HddSecurityProtocol::kPasswordSize)});
}

Status EFIAPI RefuseRead(efi::BlockIoProtocol*, uint32_t, uint64_t, size_t, void*) {
  return Status::DeviceError;
}

// The drive locks at every reset anyway, so commands are only logged.
Status EFIAPI Execute(SataDriveProtocol::Drive*, const SataDriveProtocol::Command* command) {
  WriteDebugLine(FormatWideString(u"ata command %02X %02X %d", command->command, command->features,
                                  uint16_t{command->sector_count}));
  return Status::Success;
}

}  // namespace

void DriveSecurity::Install() {
  if (!FindDisk()) return;
  passwords_ = ReadVariable<Passwords>(kDriveMemory).value_or({});
  drive_.identify.words[AtaIdentifyData::kSataFeatures] |= kSupportsSettingsPreservation;
  status() = kSupported;
  if (!IsAllZero(passwords_.user)) Lock();

  const bool has_port = HasProtocol(disk_, efi::DiskInfoProtocol::kGuid);
  protocol_ = {.GetSecurityStatus = PROTOCOL_MEMBER(DriveSecurity::GetSecurityStatus),
               .SetPassword = PROTOCOL_MEMBER(DriveSecurity::SetPassword),
               .Unlock = PROTOCOL_MEMBER(DriveSecurity::Unlock),
               .DisablePassword = PROTOCOL_MEMBER(DriveSecurity::DisablePassword),
               .PrepareForBoot = PROTOCOL_MEMBER(DriveSecurity::PrepareForBoot),
               .GetPasswordFlags = PROTOCOL_MEMBER(DriveSecurity::GetPasswordFlags),
               .device = &device_,
               .bus = has_port ? HddSecurityProtocol::Bus::Ahci : HddSecurityProtocol::Bus::Ide};
  controller_ = {.first_drive = &drive_, .Execute = Execute};
  // Drives are announced as ready only once their security protocol is there to be asked.
  if (IsError(InstallProtocol(controller_)) || IsError(InstallProtocol(disk_, protocol_))) return;
  IgnoreStatus(InstallProtocol(disk_, HddSecurityProtocol::kDrivesReady, nullptr),
               "a drive that is not announced is left alone, as on a board without drive security");
}

bool DriveSecurity::FindDisk() {
  for (const efi::Handle handle : LocateHandles<efi::BlockIoProtocol>()) {
    const efi::BlockIoMedia& media = *HandleProtocol<efi::BlockIoProtocol>(handle)->Media;
    if (media.LogicalPartition || media.RemovableMedia) continue;
    if (!DevicePath::OfHandle(handle).value_or({}).Contains(efi::NodeKind::Sata)) continue;

    disk_ = handle;
    uint32_t size = sizeof drive_.identify;
    if (auto* info = HandleProtocol<efi::DiskInfoProtocol>(handle)) {
      IgnoreStatus(info->Identify(info, &drive_.identify, &size),
                   "a drive that cannot identify itself shows as blank");
    }
    // IDENTIFY has the first character of each pair in the high byte.
    const Bytes model = AsBytes(drive_.identify).subspan(kModelWord * sizeof(uint16_t));
    for (size_t i = 0; i < sizeof device_.model; ++i) device_.model[i] = model[i ^ 1];
    return true;
  }
  return false;
}

void DriveSecurity::Lock() {
  status() |= kEnabled | kLocked;
  IgnoreStatus(BootServices().DisconnectController(disk_, nullptr, nullptr),
               "a disk that will not let go stays as it is");
  read_blocks_ = std::exchange(HandleProtocol<efi::BlockIoProtocol>(disk_)->ReadBlocks, RefuseRead);
}

Sha256Digest& DriveSecurity::DigestOf(Password which) {
  return which == Password::User ? passwords_.user : passwords_.master;
}

Status DriveSecurity::Verify(Password which, const uint8_t* password) {
  if (status() & (kFrozen | kAttemptsExpired)) return Status::AccessDenied;
  if (Digest(password) == DigestOf(which)) return Status::Success;
  if (++failed_attempts_ == kAllowedAttempts) status() |= kAttemptsExpired;
  return Status::AccessDenied;
}

Status DriveSecurity::StorePasswords() {
  status() = IsAllZero(passwords_.user) ? status() & ~kEnabled : status() | kEnabled;
  return WriteVariable(kDriveMemory, kStoredBootVariable, AsBytes(passwords_));
}

Status DriveSecurity::GetSecurityStatus(uint16_t* answer) {
  *answer = status();
  return Status::Success;
}

Status DriveSecurity::SetPassword(Password which, const uint8_t* password, uint16_t) {
  if (status() & (kLocked | kFrozen)) return Status::AccessDenied;
  DigestOf(which) = Digest(password);
  return StorePasswords();
}

Status DriveSecurity::Unlock(Password which, const uint8_t* password) {
  RETURN_IF_ERROR(Verify(which, password));
  if (status() & kLocked) HandleProtocol<efi::BlockIoProtocol>(disk_)->ReadBlocks = read_blocks_;
  status() &= ~kLocked;
  return Status::Success;
}

// Either password turns the security off.
Status DriveSecurity::DisablePassword(Password which, const uint8_t* password) {
  if (status() & kLocked) return Status::AccessDenied;
  RETURN_IF_ERROR(Verify(which, password));
  passwords_.user = DigestOf(which) = {};
  return StorePasswords();
}

Status DriveSecurity::PrepareForBoot() {
  status() |= kFrozen;
  return Status::Success;
}

Status DriveSecurity::GetPasswordFlags(uint32_t* flags) {
  *flags = (IsAllZero(passwords_.user) ? 0 : HddSecurityProtocol::kHasUserPassword) |
           (IsAllZero(passwords_.master) ? 0 : HddSecurityProtocol::kOffersMasterPassword);
  return Status::Success;
}

}  // namespace board
