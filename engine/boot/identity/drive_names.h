#pragma once

#include <optional>

#include "platform/device_path.h"
#include "platform/text.h"

// Tells the user which physical drive an option boots.
namespace boot {

Text TrimTrailingBlanks(TextView text);

// The whole drive that a partition is on; any other handle stands for itself.
efi::Handle GetPhysicalDriveHandle(efi::Handle handle);

// " (953869MB) " for a path that leads to a drive with a medium.
std::optional<Text> GetDiskSizeText(const DevicePath& path);

// Adds the connector and the model to the options that name a partition, or that it is missing.
void RenameBootDriveOptions();

}  // namespace boot
