#pragma once

#include "platform/buffer.h"
#include "platform/device_path.h"
#include "platform/efi/firmware_volume.h"

// The contents of a section of a file in one firmware volume, without the section header.
Result<Buffer> ReadFirmwareSection(efi::Handle volume, const Guid& file, efi::SectionType type,
                                   size_t instance = 0);

// The same, from the first volume that has it.
Result<Buffer> ReadFirmwareSection(const Guid& file, efi::SectionType type = efi::SectionType::Raw,
                                   size_t instance = 0);

// The path by which LoadImage finds a file of the firmware.
Result<DevicePath> FirmwareFilePath(const Guid& file);
