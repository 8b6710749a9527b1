#include "engine/boot/passwords/drive_passwords.h"

#include <algorithm>

#include "engine/boot/passwords/drive_prompt.h"
#include "engine/boot/passwords/secure_drive.h"
#include "engine/boot/post/logo.h"
#include "engine/core/model/control.h"
#include "engine/core/services/messages.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/byte_reader.h"
#include "platform/event.h"
#include "platform/protocols/boot_signals.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables.h"
#include "strings/boot.h"

namespace boot {
namespace {

using engine::variable::kDriveSecurity;
using Password = SecureDrive::Password;

constexpr VariableId kRecordId = IdOf<DriveSecurityRecord>();

constexpr uint16_t kSupportsSettingsPreservation = 1 << 6;
constexpr SataDriveProtocol::Command kDisableSettingsPreservation = {
    .features = 0x90, .sector_count = 6, .command = 0xEF};

struct DrivePasswords {
  Event notification;
  efi::Handle verified_marker = nullptr;
  bool boot_step_done = false;
};

DrivePasswords& PasswordSteps() { return Singleton<DrivePasswords>(); }

SecureDrives& Drives() { return Singleton<SecureDrives>(); }

void StoreRecord(const DriveSecurityRecord& record) {
  WriteVariableIfPossible(kRecordId, kVolatileBootVariable, AsBytes(record));
}

// Only the state fields: the password fields of a record are never copied.
DriveSecurityRecord StateOf(size_t index) {
  Drives().set_current_index(index);
  DriveSecurityRecord record{};
  if (const SecureDrive* drive = Drives().Current()) drive->DescribeIn(record);
  record.drive_count = Drives().count();
  return record;
}

void UnlockLockedDrives(std::vector<SecureDrive>& drives) {
  const auto needs_prompt = [](const SecureDrive& drive) { return drive.NeedsPrompt(); };
  if (PasswordSteps().boot_step_done) return;
  if (std::none_of(drives.begin(), drives.end(), needs_prompt)) return;

  ScreenCopy screen = CaptureScreen();
  for (SecureDrive& drive : drives) {
    if (!drive.NeedsPrompt()) continue;
    drive.MarkPrompted();
    PromptHddPassword(drive);
  }
  RestoreScreen(std::move(screen));
}

void AnnounceVerified(const std::vector<efi::Handle>& handles) {
  for (efi::Handle handle : handles)
    PublishMarkerIfPossible(InstallProtocol(handle, boot_signal::kDrivesProcessed, nullptr));
  const Guid& verified = boot_signal::kDrivePasswordsVerified;
  efi::Handle& marker = PasswordSteps().verified_marker;
  if (marker) {
    PublishMarkerIfPossible(
        BootServices().ReinstallProtocolInterface(marker, &verified, nullptr, nullptr));
  } else {
    PublishMarkerIfPossible(InstallProtocol(marker, verified, nullptr));
  }
}

void OnHddSecurityProtocol() {
  if (!ReadVariableAlloc(kRecordId)) StoreRecord({});
  const std::vector<efi::Handle> handles = LocateHandles(HddSecurityProtocol::kDrivesReady);
  if (handles.empty()) return;

  std::vector<SecureDrive>& drives = Drives().BuildHddSecurityDeviceList();
  UnlockLockedDrives(drives);
  StoreRecord({.drive_count = Drives().count()});
  // The partitions of a drive that was locked can be read only now.
  for (const SecureDrive& drive : drives) {
    IgnoreStatus(BootServices().ConnectController(drive.handle(), nullptr, nullptr, true),
                 "a drive that no driver takes is simply not offered");
  }
  AnnounceVerified(handles);
}

Password PasswordOf(const engine::Control& control) {
  return control.offset == offsetof(DriveSecurityRecord, user_password) ? Password::User
                                                                        : Password::Master;
}

bool StaysUnlockedAcrossReset(const AtaIdentifyData& identify) {
  const uint16_t security = identify.words[AtaIdentifyData::kSecurityStatus];
  return identify.words[AtaIdentifyData::kSataCapabilities] != AtaIdentifyData::kNotReported &&
         (identify.words[AtaIdentifyData::kSataFeatures] & kSupportsSettingsPreservation) &&
         (security & ata_security::kEnabled) && !(security & ata_security::kLocked);
}

}  // namespace

bool RegisterHddSecurityNotify() {
  Event& event = PasswordSteps().notification;
  event = Event::OnProtocol(HddSecurityProtocol::kDrivesReady, OnHddSecurityProtocol).value_or({});
  if (event) event.Signal();
  return false;
}

void RunHddSecurityBootStep() {
  bool& done = PasswordSteps().boot_step_done;
  if (done) return;
  for (const efi::Handle handle : LocateHandles<HddSecurityProtocol>()) {
    auto* drive = HandleProtocol<HddSecurityProtocol>(handle);
    if (IsOk(drive->PrepareForBoot(drive))) done = true;
  }
}

void GetHddSecurityState(MutableBytes record, size_t drive) {
  const DriveSecurityRecord state = StateOf(drive);
  CopyBytes(record, AsBytes(state).first(offsetof(DriveSecurityRecord, user_password)));
}

void GetHddSecurityState(MutableBytes record) {
  GetHddSecurityState(record, Drives().current_index());
}

void SelectHddSecurityDrive(size_t drive) {
  engine::CurrentValues().Set(kDriveSecurity, AsBytes(StateOf(drive)));
}

StringId SaveHddSecurityState(size_t index) {
  StoreRecord(StateOf(index));
  const SecureDrive* drive = Drives().Current();
  return drive ? drive->label() : StringId::None;
}

Status UnlockHddFromControl(const engine::Control& control, TextView password, bool verify) {
  if (control.variable != kDriveSecurity) return Status::Unsupported;
  const auto record = ReadAt<DriveSecurityRecord>(engine::CurrentValues().Get(kDriveSecurity));
  if (!record) return Status::NotFound;
  const Password which = PasswordOf(control);
  if (!record->enabled || (which == Password::Master && !record->master_password_installed)) {
    return Status::Unsupported;
  }
  if (!verify) return Status::Success;
  SecureDrive* drive = Drives().Current();
  return drive && IsOk(drive->UnlockDrive(which, password)) ? Status::Success : Status::Unsupported;
}

Status HddPasswordControlCallback(const engine::Control& control, TextView password) {
  if (control.variable != kDriveSecurity) return Status::Unsupported;
  SecureDrive* drive = Drives().Current();
  if (!drive) {
    engine::ShowMessage({}, engine::GetText(strings::DrivePasswordUnsupported));
    return Status::NotFound;
  }
  const bool taken = IsOk(drive->SetHddPassword(PasswordOf(control), password));
  return taken ? Status::Success : Status::DeviceError;
}

void PreserveDriveSecurityOnReset() {
  for (const efi::Handle handle : LocateHandles<SataDriveProtocol>()) {
    const auto* controller = HandleProtocol<SataDriveProtocol>(handle);
    for (SataDriveProtocol::Drive* drive = controller->first_drive; drive; drive = drive->next) {
      if (StaysUnlockedAcrossReset(drive->identify)) {
        IgnoreStatus(controller->Execute(drive, &kDisableSettingsPreservation),
                     "a drive that refuses keeps its settings over a reset, as it did before");
      }
    }
  }
}

}  // namespace boot
