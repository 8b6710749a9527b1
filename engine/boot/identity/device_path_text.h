#pragma once

#include <optional>

#include "platform/device_path.h"
#include "platform/text.h"

namespace boot {

// Node by node, in at most 511 characters: "PCI(1F|2)\ATA(Pri,Ma)\".
Text DevicePathToText(const DevicePath& path);

// What the last messaging node says about the device, in the user's language. `is_sata` tells
// that a drive on an IDE channel is in truth a SATA drive.
std::optional<Text> GetDeviceNameFromPath(const DevicePath& path, bool is_sata);

}  // namespace boot
