#pragma once

#include "platform/efi/graphics_output.h"
#include "platform/protocols/pointer_device.h"

enum class SoftKeyboardLayout : uint8_t { Default = 0, Numeric = 1, Text = 3 };

// The board's on-screen keyboard. It draws its window through the display that it is given, reads
// the pointer that it is given, and puts its key strokes into the console input by itself.
struct SoftKeyboardProtocol {
  static constexpr Guid kGuid{"96FD60F3-0BC8-4A11-84F1-2EB1CB5BA5A3"};
  using Self = SoftKeyboardProtocol;

  Status(EFIAPI* Start)(Self*);
  efi::Unused Reserved1[2];
  Status(EFIAPI* Show)(Self*);
  Status(EFIAPI* Hide)(Self*);
  efi::Unused Reserved5[2];
  Status(EFIAPI* SelectLayout)(Self*, SoftKeyboardLayout layout);
  Status(EFIAPI* GetSize)(Self*, uint32_t* width, uint32_t* height);
  // `anchor` is 0, the window's top left corner.
  Status(EFIAPI* Move)(Self*, uint32_t anchor, uint32_t y, uint32_t x);
  Status(EFIAPI* GetPosition)(Self*, uint32_t anchor, uint32_t* y, uint32_t* x);
  // Null takes the pointer away.
  Status(EFIAPI* SetPointer)(Self*, PointerDeviceProtocol* pointer);
  bool Shown;
  Status(EFIAPI* Stop)(Self*);
  Status(EFIAPI* SetDisplay)(Self*, efi::GraphicsOutputProtocol* display, bool install);
  efi::Unused Reserved15;
  // Into the pool block `*pixels`, or into another that takes its place. The caller frees it.
  Status(EFIAPI* Render)(Self*, efi::BltPixel** pixels);
};
static_assert(offsetof(SoftKeyboardProtocol, SelectLayout) == 7 * 8);
static_assert(offsetof(SoftKeyboardProtocol, Shown) == 12 * 8);
static_assert(offsetof(SoftKeyboardProtocol, Render) == 16 * 8);
