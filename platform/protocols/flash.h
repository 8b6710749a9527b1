#pragma once

#include "platform/efi/types.h"

#pragma pack(push, 1)

// What a flash driver says of the image that it came with. The texts are ASCII.
struct FlashDriverData {
  // What the caller stores in `*mode` before each call.
  static constexpr uint32_t kUpdateMode = 0x40101;

  uint8_t reserved0[25];
  const char* major_version;  // The two are shown joined.
  const char* minor_version;
  uint8_t reserved41[8];
  const char* date;
  uint8_t reserved57[4];
  uint32_t* mode;
  uint32_t* progress;  // Counts down during Flash.
  const char* model;
  const char* error;  // After a failed Flash.
};

#pragma pack(pop)

static_assert(offsetof(FlashDriverData, major_version) == 25 &&
              offsetof(FlashDriverData, date) == 49 && offsetof(FlashDriverData, mode) == 61 &&
              offsetof(FlashDriverData, model) == 77 && sizeof(FlashDriverData) == 93);

// Installed by the flash driver that every firmware image carries.
struct FlashProtocol {
  static constexpr Guid kGuid{"87D4C966-0B3D-486B-8D53-E5D1C9D82E40"};
  static constexpr Guid kDriverFile{"97AF1D95-203C-42DE-8D6B-D13EB7E5A55A"};
  // The last argument of both operations.
  static constexpr size_t kOptions = 16;

  using Progress = void(EFIAPI*)();
  // `file` is the whole update file, with its capsule header, whose size field the caller has
  // checked against the file's true length. Zero means success.
  using Operation = uint64_t(EFIAPI*)(const void* file, Progress progress, size_t options);

  void* reserved;
  FlashDriverData* data;
  Operation Flash;
  Operation Check;
};
