#include "engine/boot/launch/launch.h"

#include <algorithm>

#include "engine/boot/boot_state.h"
#include "engine/boot/launch/image_start.h"
#include "engine/boot/legacy/bbs_priorities.h"
#include "engine/core/hooks/hooks.h"
#include "platform/efi/file_system.h"
#include "platform/efi/firmware_volume.h"
#include "platform/protocols/boot_signals.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "platform/variables/boot_variables.h"

namespace boot {
namespace {

bool IsFastBoot() { return StoredBootFlow() == BootFlow::FastBoot; }

// By value: the image may open setup, in which the option may be deleted.
Status StartOption(BootOption option) {
  WriteVariableIfPossible(boot_variable::kBootCurrent, kVolatileRuntimeVariable,
                          AsBytes(option.number));
  const ScopeGuard ended([] { DeleteVariableIfPossible(boot_variable::kBootCurrent); });
  return LoadAndStartBootImage(option.path, option.optional_data,
                               IsFastBoot() ? LaunchKind::FastBoot : LaunchKind::Option);
}

Status BootFromEach(const Guid& volume_protocol, const DevicePath& file) {
  Status status = Status::Unsupported;
  for (const efi::Handle volume : LocateHandles(volume_protocol)) {
    Result<DevicePath> path = DevicePath::OfHandle(volume);
    if (!path) continue;
    status = LoadAndStartBootImage(path->Append(file), {}, LaunchKind::Probe);
    if (IsOk(status)) break;
  }
  return status;
}

}  // namespace

Status LaunchBootOption(uint16_t number, std::span<const uint16_t> remaining_order) {
  const BootOption* option = FindBootOption(number);
  if (!option) return Status::NotFound;
  if (!IsFastBoot())
    IgnoreStatus(SetBbsPrioritiesForBoot(*option, remaining_order),
                 "the legacy order then stays as stored");
  return StartOption(*option);
}

Status BootListEntry(size_t index, ListOrder order) {
  engine::Hooks().before_boot_list_entry.Run();
  if (BootOptions().empty()) return Status::NotFound;
  const std::vector<BootEntry> entries = ExpandBootList(order);
  if (index >= entries.size()) return Status::OutOfResources;
  const BootOption& option = *entries[index].option;
  if (option.IsLegacy() && IsError(PrepareLegacyBoot(option, entries[index].device))) {
    return Status::Unsupported;
  }

  efi::Handle marker = nullptr;
  PublishMarkerIfPossible(InstallProtocol(marker, boot_signal::kBootingListEntry, nullptr));
  const Status status = StartOption(option);
  ReleaseQuietly(UninstallProtocol(marker, boot_signal::kBootingListEntry, nullptr));
  return status;
}

Status BootFromFirmwareVolumeFile(const Guid& file) {
  return BootFromEach(efi::FirmwareVolume2Protocol::kGuid,
                      DevicePath().Append(efi::FirmwareFileNode{file}));
}

Status BootFileFromFileSystems(TextView path) {
  return BootFromEach(efi::SimpleFileSystemProtocol::kGuid, DevicePath().AppendFile(path));
}

Status BootAnyFileFromFileSystems(TextView paths) {
  Status status = Status::NotFound;
  while (IsError(status) && !paths.empty()) {
    const TextView path = paths.substr(0, paths.find(u'|'));
    paths.remove_prefix(std::min(path.size() + 1, paths.size()));
    if (!path.empty()) status = BootFileFromFileSystems(path);
  }
  return status;
}

}  // namespace boot
