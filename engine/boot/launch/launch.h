#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/boot/options/boot_list.h"
#include "platform/guid.h"
#include "platform/status.h"
#include "platform/text.h"

// Starting an operating system or an application. Each function returns only when the boot fails
// or the image returns, with the status of the load or of the image.
namespace boot {

// `remaining_order` is `BootOrder` from this option on; it ranks the legacy devices.
Status LaunchBootOption(uint16_t number, std::span<const uint16_t> remaining_order = {});

// For a start from which the flow goes on: a boot that fails returns here, and the next entry in
// the flow is tried.
constexpr void TryNextIfBootFails(Status boot) {
  IgnoreStatus(boot, "a boot that fails returns here, and the next entry in the flow is tried");
}

// NotFound without any option, OutOfResources beyond the end of the list.
Status BootListEntry(size_t index, ListOrder order);

// From each firmware volume, or each file system, until one start succeeds.
Status BootFromFirmwareVolumeFile(const Guid& file);
Status BootFileFromFileSystems(TextView path);

// Tries each of the '|'-separated paths in the same way.
Status BootAnyFileFromFileSystems(TextView paths);

// Secure Boot's refusals, which the launch explains to the user itself.
inline bool IsSecureBootRefusal(Status status) {
  return status == Status::SecurityViolation || status == Status::AccessDenied;
}

// Whether a start failed without the user being told why.
inline bool IsUntoldStartFailure(Status status) {
  return IsError(status) && !IsSecureBootRefusal(status);
}

}  // namespace boot
