#pragma once

#include <optional>

#include "platform/efi/types.h"
#include "platform/text.h"

// What the handle database knows about who drives what.
namespace boot {

// `other` has one of the handle's protocols open as a driver or a child, directly or through the
// drivers that have.
bool IsOpenedByDriver(efi::Handle handle, efi::Handle other);

// In English, from the driver that manages the controller or made this child of it.
std::optional<Text> GetControllerDisplayName(efi::Handle controller, efi::Handle child = nullptr);

}  // namespace boot
