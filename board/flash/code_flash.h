// The flash part that holds the firmware's code. The variables are in another.
#pragma once

#include "build_settings.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace board::code_flash {

inline constexpr size_t kSize = build_settings::kFirmwareImageSize;
inline constexpr size_t kBlockSize = 0x1000;
inline constexpr size_t kBlockCount = kSize / kBlockSize;

// Makes a block hold `contents`, unless it does already, and reads it back. WriteProtected when the
// part will not erase it; DeviceError for any other failure.
Status UpdateBlock(size_t index, Bytes contents);

}  // namespace board::code_flash
