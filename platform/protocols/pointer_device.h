#pragma once

#include "platform/efi/types.h"

// What is held down, or the wheel step just made. None comes between any two wheel steps.
enum class PointerButtonCode : uint32_t {
  None = 0,
  Right = 1,
  Third = 4,
  Left = 6,
  WheelUp = 7,
  WheelDown = 10,
};

// The board's mouse or touch device, in screen pixels.
struct PointerDeviceProtocol {
  static constexpr Guid kGuid{"C7A7030C-C3D8-45EE-BED9-5D9E76762953"};
  using Self = PointerDeviceProtocol;

  bool Started;
  Status(EFIAPI* Initialize)(Self*);
  Status(EFIAPI* SetRange)(Self*, int32_t left, int32_t top, int32_t width, int32_t height);
  Status(EFIAPI* Start)(Self*);
  Status(EFIAPI* Stop)(Self*);
  efi::Unused Reserved5;
  // Moves on to the device's next report; GetButtonCode then answers for the same report.
  Status(EFIAPI* GetPosition)(Self*, int32_t* x, int32_t* y, int32_t* z);
  efi::Unused Reserved7;
  Status(EFIAPI* SetSpeed)(Self*, uint32_t speed);
  Status(EFIAPI* GetButtonCode)(Self*, PointerButtonCode* code);
  efi::Unused Reserved10[2];
  // Forgets the reports that nobody has read.
  Status(EFIAPI* Flush)(Self*);
  efi::Unused Reserved13[3];
  Status(EFIAPI* SetReportMode)(Self*, uint32_t mode);
  efi::Unused Reserved17[2];
  bool(EFIAPI* IsBusy)(Self*);
  // Called once in each pass of the main loop.
  Status(EFIAPI* Service)(Self*);
};
static_assert(offsetof(PointerDeviceProtocol, GetPosition) == 6 * 8);
static_assert(offsetof(PointerDeviceProtocol, GetButtonCode) == 9 * 8);
static_assert(offsetof(PointerDeviceProtocol, Flush) == 12 * 8);
static_assert(offsetof(PointerDeviceProtocol, SetReportMode) == 16 * 8);
static_assert(offsetof(PointerDeviceProtocol, Service) == 20 * 8);

// For a request that sets the pointer up, starts, stops or flushes it: a pointer that refuses
// keeps its last settings.
constexpr void KeepPointerSettingsIfRefused(Status request) {
  IgnoreStatus(request, "a pointer that refuses keeps its last settings");
}
