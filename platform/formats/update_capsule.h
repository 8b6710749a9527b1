#pragma once

#include "platform/efi/hand_off.h"

#pragma pack(push, 1)

// The start of a firmware update file. What lies between it and the image is the flash driver's.
struct UpdateCapsuleHeader {
  static constexpr Guid kGuid{"4A3CA68B-7723-48FB-803D-578CC1FEC44D"};

  efi::CapsuleHeader capsule;  // Its size is the whole file's.
  uint16_t image_offset;
};

#pragma pack(pop)

static_assert(sizeof(UpdateCapsuleHeader) == 30);
