#pragma once

#include "platform/device_path.h"
#include "platform/result.h"

// From what a boot option names to what is attached.
namespace boot {

// The path begins with a partition instead of the way to its disk.
bool IsShortHardDrivePath(const DevicePath& path);

// The whole path for such a short one, wherever the disk is attached now.
Result<DevicePath> FindBlockIoForPath(const DevicePath& short_path);

// The file system, with a default boot file that loads, on the USB device that the path's first
// node describes by class or by serial number. Null when there is none.
efi::Handle FindRemovableFileSystem(const DevicePath& path);

Result<DevicePath> FilePathOn(efi::Handle volume, TextView file);

// Loads an image as a boot selection. Nothing stays loaded after a failure.
Result<efi::Handle> LoadBootImage(const DevicePath& path);

}  // namespace boot
