#pragma once

#include "platform/efi/text_input.h"

// One key stroke. Shift is not reported with printable characters, which already show it.
struct KeyRecord {
  // The modifier keys held, without the validity bit.
  constexpr uint32_t modifiers() const { return shift_state & ~efi::kShiftStateValid; }

  // A modifier or lock key on its own.
  constexpr bool IsPartial() const { return toggle_state & efi::kKeyStateExposed; }

  efi::ScanCode scan_code = efi::ScanCode::None;
  char16_t character = 0;
  uint32_t shift_state = 0;
  uint8_t toggle_state = 0;
  uint8_t reserved[3] = {};
  uint32_t physical_key = 0;
  uint32_t unused = 0;
};
static_assert(sizeof(KeyRecord) == 20 && offsetof(KeyRecord, physical_key) == 12);

// The board's keyboard, on the console input handle.
struct KeyCodeInputProtocol {
  static constexpr Guid kGuid{"0ADFB62D-FF74-484C-8944-F85C4BEA87A8"};

  Status(EFIAPI* Reset)(KeyCodeInputProtocol*, bool verify);
  // Status::NotReady when no key is waiting.
  Status(EFIAPI* ReadKey)(KeyCodeInputProtocol*, KeyRecord* key);
  efi::Event WaitForKey;
};
